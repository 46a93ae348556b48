/*
 * Turns script text into actions ready to run, handing each line that holds a command to the
 * parser registered for its first word. A ScriptError becomes a message and reading goes on, so
 * one pass reports all bad lines; other exceptions pass through.
 */
#include "engine/input/script/ScriptParser.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/script/ScriptError.h"

namespace engine {
namespace {

ScriptAction ParseLine(std::string_view line, const ScriptCommands& commands) {
  const std::size_t nameEnd = line.find_first_of(" \t");
  const std::string name(line.substr(0, nameEnd));
  const ScriptCommands::Command* command = commands.Find(name);
  if (command == nullptr) throw ScriptError(fmt::format("unknown command \"{}\"", name));
  // A command without arguments has no blank, so nameEnd is npos, which substr would reject as a
  // start.
  const std::string rest(nameEnd == std::string_view::npos ? std::string_view{} : line.substr(nameEnd));
  return command->parse(ScriptArgs(name, rest, command->usage));
}

}  // namespace

ParsedScript ParseScript(std::string_view text, std::string_view name, const ScriptCommands& commands) {
  ParsedScript script;
  int number = 0;
  std::size_t at = 0;
  // The <= admits one last empty line after a closing '\n'; then at is size + 1 and the loop ends.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    // Counted before the skip, so numbers match the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    try {
      script.lines.push_back({number, std::string(line), ParseLine(line, commands)});
    } catch (const ScriptError& error) {
      script.errors.push_back(fmt::format("{}:{}: {}", name, number, error.what()));
    }
  }
  return script;
}

}  // namespace engine
