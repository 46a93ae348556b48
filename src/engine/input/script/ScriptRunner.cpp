/*
 * Loads a script into a list of actions and plays them frame by frame. Load reads the file and
 * hands its text to Parse, which keeps the lines only when none of them is bad. Step then runs
 * lines from next_ on until one takes the frame or fails.
 */
#include "engine/input/script/ScriptRunner.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/DataFile.h"

namespace engine {

ScriptRunner::ScriptRunner(Input& input, ScriptCommands commands) : input_(input), commands_(std::move(commands)) {}

void ScriptRunner::Reset(std::string_view name) {
  name_ = name;
  lines_.clear();
  errors_.clear();
  next_ = 0;
  commandFrame_ = 0;
  framesStepped_ = 0;
  failure_.clear();
}

bool ScriptRunner::Load(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> text = ReadDataFile(file, kDataFileLimit, &problem);
  if (!text) {
    Reset(file.string());
    // A missing script says no more; anything else (a folder, /dev/zero, a huge file) says why.
    errors_.push_back(problem == "cannot be read"
                          ? fmt::format("{}: cannot read the script", file.string())
                          : fmt::format("{}: cannot read the script: it {}", file.string(), problem));
    return false;
  }
  return Parse(*text, file.string());
}

bool ScriptRunner::Parse(std::string_view text, std::string_view name) {
  Reset(name);
  ParsedScript script = ParseScript(text, name, commands_);
  errors_ = std::move(script.errors);
  if (errors_.empty()) lines_ = std::move(script.lines);
  return errors_.empty();
}

void ScriptRunner::FailAt(const ScriptLine& line, const std::string& message) {
  failure_ = fmt::format("{}:{}: {}", name_, line.number, message);
  Log::Errorf("[Script] {}", failure_);
}

void ScriptRunner::Step() {
  if (failed() || finished()) return;
  ++framesStepped_;
  while (next_ < lines_.size()) {
    const ScriptLine& line = lines_[next_];
    // The context lasts for one call, so a command's progress lives in commandFrame_: a line that
    // keeps returning Continue sees frame 0, 1, 2, and the line after it starts at 0 again.
    ScriptContext context(input_, gamepad_, log_, hooks_, commandFrame_);
    const ScriptStatus status = line.action(context);
    // Failure is checked before the status, so whatever the action returned is ignored and next_
    // stays on the failed line.
    if (context.failed()) {
      FailAt(line, context.failure());
      return;
    }
    if (status == ScriptStatus::Continue) {
      ++commandFrame_;
      return;
    }
    ++next_;
    commandFrame_ = 0;
    if (status == ScriptStatus::Finished) return;
  }
}

}  // namespace engine
