#include "engine/runtime/SdlContext.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

SdlContext::SdlContext(bool headless, std::string* error) {
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The software renderer needs no GL probe; skipping it saves ~100 ms and ~100 MB at start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The mouse stands in for the finger; touches are read as touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // Game controllers start later, once the project's mappings are added (StartGameControllers).
  // No SDL_INIT_TIMER: the game uses no SDL timers, and its thread would make
  // every later stdio read take a lock (X11 reads its compose table a
  // character at a time while the video starts).
  const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (SDL_Init(systems) != 0) {
    if (error != nullptr) *error = std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  ok_ = true;
}

void SdlContext::StartGameControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warnf("[Input] no game controller support ({}); keyboard and mouse still work", SDL_GetError());
  }
}

SdlContext::~SdlContext() {
  if (ok_) SDL_Quit();
}

}  // namespace engine
