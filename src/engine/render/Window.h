#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Tinkerlight";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // No window at all: an offscreen picture (1920x1080 unless set) drawn by
  // SDL's software renderer, so frames can be drawn and captured in tests and
  // batch runs (at 1920x1080 canvas units are window pixels).
  bool headless = false;
  int headlessWidth = 1920;
  int headlessHeight = 1080;
  // Skip the hardware renderer even when one is available.
  bool softwareRenderer = false;
  bool vsync = true;
};

// The game's window and the renderer that draws into it. Windowed, it tries a
// hardware renderer first and falls back to the software one; the window is
// resizable and the picture keeps 16:9 with bars (see FrameLayout).
// Requires SDL_INIT_VIDEO unless headless. The runtime owns the event loop and
// hands every event to HandleEvent.
class Window {
 public:
  using PauseCallback = std::function<void(bool paused)>;

  // Null (with the reason in *error) when SDL cannot make the window or renderer.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool headless() const { return window_ == nullptr; }
  const RenderDevice& device() const { return device_; }
  SDL_Window* sdlWindow() const { return window_; }

  FrameLayout layout() const;
  // The picture the software renderer draws into; null with the hardware renderer.
  SDL_Surface* softwareTarget() const;
  Vec2 WindowToCanvas(Vec2 window) const { return layout().WindowToCanvas(window); }
  Vec2 CanvasToWindow(Vec2 canvas) const { return layout().CanvasToWindow(canvas); }

  // F11 and Alt+Enter toggle fullscreen; losing focus or being minimised (and
  // coming back) reach the pause callback, once per change. True when the
  // window took the event for itself (a fullscreen key, repeats included):
  // it then reaches nothing else.
  bool HandleEvent(const SDL_Event& event);
  void SetPauseCallback(PauseCallback callback) { onPause_ = std::move(callback); }
  bool paused() const { return !focused_ || minimized_; }

  // Desktop fullscreen (the desktop's resolution, no mode switch).
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  bool fullscreen() const { return fullscreen_; }

  void Present();
  // Writes what has been drawn since the last Present as a PNG (call after
  // drawing, before presenting). False with a logged reason on failure.
  bool Capture(const std::string& path) const;

 private:
  Window() = default;
  bool OpenHeadless(const WindowOptions& options, std::string* error);
  bool OpenWindowed(const WindowOptions& options, std::string* error);
  void HandleWindowEvent(const SDL_Event& event);
  void SetPauseState(bool focused, bool minimized);

  SDL_Window* window_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  RenderDevice device_;
  PauseCallback onPause_;
  bool fullscreen_ = false;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace engine
