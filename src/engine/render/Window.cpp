/*
 * Opens either an SDL window or an offscreen surface, with a renderer for it, and turns SDL events
 * into fullscreen switches and pause changes. Create picks one of the two Open functions;
 * afterwards exactly one of window_ and offscreen_ is set, and the other methods tell the modes
 * apart by that. Focus and minimising are tracked separately and meet in SetPauseState, the one
 * place that calls the pause callback.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderMetrics.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string message) {
  // Logged first, because the message is moved out below; a caller that passes no error string
  // still leaves a trace in the log.
  Log::Error(message);
  if (error != nullptr) *error = std::move(message);
}

bool IsAltEnter(const SDL_Keysym& key) {
  // The mask covers the left and the right Alt, and other modifiers held with it do not matter.
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

// The dummy and offscreen drivers (tests, CI) never have a usable GPU.
bool DriverHasNoGpu() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  std::unique_ptr<Window> window(new Window());
  const bool opened = options.headless ? window->OpenHeadless(options, error) : window->OpenWindowed(options, error);
  // A half-opened window is cleaned up by the destructor, which is why that checks each handle for
  // null.
  if (!opened) return nullptr;
  window->device_.life = MakeLifeToken();
  return window;
}

Window::~Window() {
  // The life token ends before the renderer does, and the renderer goes before the window or
  // surface it draws into.
  device_.life.reset();
  if (device_.renderer != nullptr) SDL_DestroyRenderer(device_.renderer);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (offscreen_ != nullptr) SDL_FreeSurface(offscreen_);
}

bool Window::OpenHeadless(const WindowOptions& options, std::string* error) {
  offscreen_ =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(options.headlessWidth, kViewWidth),
                                     std::max(options.headlessHeight, kViewHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  if (offscreen_ != nullptr) device_.renderer = SDL_CreateSoftwareRenderer(offscreen_);
  // One check covers both failures: without a surface the renderer was never tried and is still
  // null.
  if (device_.renderer == nullptr) {
    SetError(error, std::string("[Render] cannot create the offscreen renderer: ") + SDL_GetError());
    return false;
  }
  device_.software = true;
  return true;
}

bool Window::OpenWindowed(const WindowOptions& options, std::string* error) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(options.width, kViewWidth), std::max(options.height, kViewHeight), flags);
  if (window_ == nullptr) {
    SetError(error, std::string("[Render] cannot create the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kViewWidth, kViewHeight);
  fullscreen_ = options.fullscreen;
  if (!options.softwareRenderer && !DriverHasNoGpu()) {
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    device_.renderer = SDL_CreateRenderer(window_, -1, rendererFlags);
    // Not an error yet: the renderer stays null, which leads into the software branch below. Only
    // when that fails too does opening fail.
    if (device_.renderer == nullptr) Log::Infof("[Render] no hardware renderer ({}); using software", SDL_GetError());
  }
  if (device_.renderer == nullptr) {
    // Without this SDL builds the window surface through an OpenGL probe that
    // costs ~100 ms and ~100 MB at start-up for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    device_.renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    device_.software = true;
  }
  if (device_.renderer == nullptr) {
    SetError(error, std::string("[Render] cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  return true;
}

FrameLayout Window::layout() const {
  int width = offscreen_ != nullptr ? offscreen_->w : 0;
  int height = offscreen_ != nullptr ? offscreen_->h : 0;
  // Asks for the output size in pixels, which can differ from the window's size on high-density
  // screens. The values set above remain if SDL cannot answer.
  SDL_GetRendererOutputSize(device_.renderer, &width, &height);
  return FrameLayout::ForOutput(width, height);
}

SDL_Surface* Window::softwareTarget() const {
  if (offscreen_ != nullptr) return offscreen_;
  // Fetched anew on each call, since SDL invalidates a window's surface when the window is
  // resized; do not keep the pointer.
  return device_.software && window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
}

bool Window::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 || IsAltEnter(event.key.keysym)) {
        // A held key toggles once; its repeats are still swallowed, so they do not reach the input
        // layer as plain key presses.
        if (event.key.repeat == 0) ToggleFullscreen();
        return true;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPauseState(focused_, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPauseState(focused_, false);
      break;
    default:
      break;
  }
  return false;
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  // Events of other windows must not pause the game, and a headless run has no window to match.
  if (window_ == nullptr || event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPauseState(false, minimized_);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPauseState(true, minimized_);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetPauseState(focused_, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetPauseState(focused_, false);
      break;
    default:
      break;
  }
}

// Each caller changes one of the two states and passes the other as it stands. Losing focus and
// then being minimised calls back once, with true; restoring alone changes nothing, and only
// regaining focus as well calls back with false. The fields are stored first, so the callback
// reads the new paused().
void Window::SetPauseState(bool focused, bool minimized) {
  const bool wasPaused = paused();
  focused_ = focused;
  minimized_ = minimized;
  if (paused() != wasPaused && onPause_) onPause_(paused());
}

void Window::SetFullscreen(bool fullscreen) {
  if (window_ == nullptr || fullscreen == fullscreen_) return;
  // On failure fullscreen_ keeps its old value, so the next toggle tries the same switch again.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warnf("[Render] switching fullscreen failed: {}", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
}

void Window::Present() { SDL_RenderPresent(device_.renderer); }

bool Window::Capture(const std::string& path) const {
  const auto frame = ReadFrame(device_.renderer);
  return frame.has_value() && SavePng(*frame, path);
}

}  // namespace engine
