#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"

namespace engine {

// What a command tells the runner after running in a frame.
enum class ScriptStatus {
  Next,      // done without taking the frame: the next command runs in this frame too
  Continue,  // takes this frame and runs again next frame
  Finished,  // takes this frame and is done: the next command runs next frame
};

// Writes a picture of the game to a file; returns "" when written, else why not.
using ScreenshotHandler = std::function<std::string(const std::filesystem::path& file)>;
// Turns a point of the 1920x1080 reference canvas into window pixels.
using CanvasToWindowFn = std::function<Vec2(Vec2 canvas)>;

// What the running program lends a script.
struct ScriptHooks {
  CanvasToWindowFn canvasToWindow;
  ScreenshotHandler screenshot;
};

// Handed to a command each frame it runs.
class ScriptContext {
 public:
  ScriptContext(Input& input, std::unique_ptr<VirtualGamepad>& gamepad, const LogCapture& log, const ScriptHooks& hooks,
                int frame)
      : input_(input), gamepad_(gamepad), log_(log), hooks_(hooks), frame_(frame) {}

  Input& input() const { return input_; }
  // The script's own gamepad, plugged in the first time a command asks for it
  // and unplugged with the runner. Null, and the run failed, when SDL cannot make one.
  VirtualGamepad* gamepad();
  // Every line logged since the runner was made.
  const LogCapture& log() const { return log_; }
  // Frames since the command started: 0 in its first frame.
  int frame() const { return frame_; }

  Vec2 CanvasToWindow(Vec2 canvas) const;
  std::string Screenshot(const std::filesystem::path& file) const;

  // Stops the run; the runner adds the script's name and line.
  void Fail(std::string message) { failure_ = std::move(message); }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  Input& input_;
  std::unique_ptr<VirtualGamepad>& gamepad_;
  const LogCapture& log_;
  const ScriptHooks& hooks_;
  int frame_;
  std::string failure_;
};

}  // namespace engine
