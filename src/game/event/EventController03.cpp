/*
 * Ends the event inside Play itself, calling onEnd before it returns.
 */
#include "game/event/EventController03.h"

#include "engine/core/Log.h"

namespace App::scripts::Event {

void EventController03::Play(std::function<void()> onEnd) {
  engine::Log::Debug("Event");
  onEnd();
}

}  // namespace App::scripts::Event
