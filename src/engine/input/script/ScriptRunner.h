#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/script/ScriptCommands.h"
#include "engine/input/script/ScriptContext.h"
#include "engine/input/script/ScriptParser.h"

namespace engine {

// Plays a script of input and checks (docs/scripting.md) into the game, one
// frame at a time. The whole script is read before anything runs, so a bad
// line stops the run before it starts; a failed check stops it where it is.
// As a frame participant it steps in BeforeUpdate, so it goes into the frame
// loop ahead of anything that reads input there (AddParticipantFirst). Lines
// logged since it was made are what expect-log looks through.
class ScriptRunner final : public FrameParticipant {
 public:
  explicit ScriptRunner(Input& input, ScriptCommands commands = ScriptCommands::WithBuiltins());

  // The game registers its commands here before Load.
  ScriptCommands& commands() { return commands_; }
  void SetCanvasToWindow(CanvasToWindowFn convert) { hooks_.canvasToWindow = std::move(convert); }
  void SetScreenshotHandler(ScreenshotHandler handler) { hooks_.screenshot = std::move(handler); }

  // Replace the script. False when any line is bad; errors() then lists them
  // and nothing will run.
  bool Load(const std::filesystem::path& file);
  bool Parse(std::string_view text, std::string_view name);
  const std::vector<std::string>& errors() const { return errors_; }

  // Runs this frame's commands; call it once at the start of every frame.
  void Step();
  void BeforeUpdate() override { Step(); }

  bool finished() const { return !failed() && next_ >= lines_.size(); }
  bool failed() const { return !failure_.empty(); }
  // "name:line: what failed".
  const std::string& failureMessage() const { return failure_; }
  int framesStepped() const { return framesStepped_; }

 private:
  void Reset(std::string_view name);
  void FailAt(const ScriptLine& line, const std::string& message);

  Input& input_;
  std::unique_ptr<VirtualGamepad> gamepad_;
  ScriptCommands commands_;
  ScriptHooks hooks_;
  LogCapture log_;
  std::string name_;
  std::vector<ScriptLine> lines_;
  std::vector<std::string> errors_;
  std::size_t next_ = 0;
  int commandFrame_ = 0;
  int framesStepped_ = 0;
  std::string failure_;
};

}  // namespace engine
