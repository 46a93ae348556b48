/*
 * Gives script commands their gamepad, canvas conversion and screenshots, falling back to plain
 * canvas coordinates or an error text when the run supplies no hook.
 */
#include "engine/input/script/ScriptContext.h"

namespace engine {

VirtualGamepad* ScriptContext::gamepad() {
  // The pointer belongs to the runner, so later commands reuse a pad plugged in here.
  if (gamepad_ == nullptr) {
    std::string error;
    gamepad_ = VirtualGamepad::PlugIn(input_, &error);
    if (gamepad_ == nullptr) Fail(error);
  }
  return gamepad_.get();
}

Vec2 ScriptContext::CanvasToWindow(Vec2 canvas) const {
  // Without a window the headless target is the canvas itself.
  return hooks_.canvasToWindow ? hooks_.canvasToWindow(canvas) : canvas;
}

std::string ScriptContext::Screenshot(const std::filesystem::path& file) const {
  if (!hooks_.screenshot) return "this run cannot take screenshots";
  return hooks_.screenshot(file);
}

}  // namespace engine
