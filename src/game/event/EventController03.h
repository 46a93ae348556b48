#pragma once
#include "game/event/EventControllerBase.h"

namespace App::scripts::Event {

// The empty event: entering the castle only records its zone's flag, which
// the game flow raises as every event ends.
class EventController03 : public EventControllerBase {
 public:
  void Play(std::function<void()> onEnd) override;
};

}  // namespace App::scripts::Event
