/*
 * Keeps the table of script commands by name, filled by Register and searched by Find while a
 * script is parsed.
 */
#include "engine/input/script/ScriptCommands.h"

#include <stdexcept>

#include "engine/input/script/BuiltinScriptCommands.h"

namespace engine {

ScriptCommands ScriptCommands::WithBuiltins() {
  ScriptCommands commands;
  RegisterBuiltinScriptCommands(commands);
  return commands;
}

void ScriptCommands::Register(std::string name, std::string usage, ScriptParser parse) {
  // The script parser ends a name at the first space or tab, so a name holding one could never be
  // found.
  if (name.empty() || name.find_first_of(" \t#") != std::string::npos) {
    throw std::invalid_argument("script command name \"" + name + "\" is not a single word");
  }
  if (commands_.count(name) != 0) throw std::invalid_argument("script command \"" + name + "\" is registered twice");
  commands_.emplace(std::move(name), Command{std::move(usage), std::move(parse)});
}

const ScriptCommands::Command* ScriptCommands::Find(std::string_view name) const {
  const auto it = commands_.find(name);
  // This points into the map, whose entries stay put when more are added.
  return it == commands_.end() ? nullptr : &it->second;
}

}  // namespace engine
