#include "engine/input/script/ScriptContext.h"

namespace engine {

Vec2 ScriptContext::CanvasToWindow(Vec2 canvas) const {
  // Without a window the headless target is the canvas itself.
  return hooks_.canvasToWindow ? hooks_.canvasToWindow(canvas) : canvas;
}

std::string ScriptContext::Screenshot(const std::filesystem::path& file) const {
  if (!hooks_.screenshot) return "this run cannot take screenshots";
  return hooks_.screenshot(file);
}

}  // namespace engine
