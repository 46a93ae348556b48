#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/script/ScriptArgs.h"
#include "engine/input/script/ScriptContext.h"

namespace engine {

// One parsed line, run once per frame until it says it is done.
using ScriptAction = std::function<ScriptStatus(ScriptContext&)>;
// Reads a line's arguments (throwing ScriptError when they are wrong) and
// returns what the line does.
using ScriptParser = std::function<ScriptAction(const ScriptArgs&)>;

// The commands a script may use, by name. The engine's input commands come
// built in; the game registers its own (warp, flag, ...) before loading a script.
class ScriptCommands {
 public:
  struct Command {
    std::string usage;
    ScriptParser parse;
  };

  static ScriptCommands WithBuiltins();

  // usage is the line as a reader would write it, e.g. "hold KEY N". A name
  // registered twice is a programming error (std::invalid_argument).
  void Register(std::string name, std::string usage, ScriptParser parse);
  const Command* Find(std::string_view name) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace engine
