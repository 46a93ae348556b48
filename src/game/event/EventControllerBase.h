#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/system/Flag.h"

namespace App::scripts::Event {

// One story event: a short scene that takes over the camera and the actors
// while the player cannot move. The game flow starts it and hears its end
// through the callback; a continued game asks it to stand the world where
// the finished event left it.
class EventControllerBase : public engine::Component {
 public:
  // Starts the event; `onEnd` runs once when it is over. Every event plays
  // something, even if only its end.
  virtual void Play(std::function<void()> onEnd) = 0;
  // Puts the actors where the finished event leaves them, without playing it.
  virtual void ForceSet() {}
  // The flag that records that this event has happened; None for an event
  // that leaves nothing behind.
  virtual Define::Flag GetEventFlag() const { return Define::Flag::None; }
};

}  // namespace App::scripts::Event
