#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/script/ScriptCommands.h"

namespace engine {

struct ScriptLine {
  int number = 0;
  std::string text;
  ScriptAction action;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  // "name:line: what is wrong", one for every bad line.
  std::vector<std::string> errors;
};

// One command a line; blank lines and lines whose first character other than
// a blank is '#' are skipped. A '#' later in a line is part of it, so a log
// text may contain one.
ParsedScript ParseScript(std::string_view text, std::string_view name, const ScriptCommands& commands);

}  // namespace engine
