#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/system/Flag.h"
#include "game/world/map/StoryEvent.h"

namespace App::scripts::Event {

// An event zone of the world: which story event it starts and the flags that
// decide whether it does. The game flow reads it when the player walks in.
class EventTrigger : public engine::Component {
 public:
  // Whether the zone starts its event with the flags as `isOn` tells them:
  // the event has not happened, nothing makes the zone ignore the player and
  // what it waits for (if anything) has come.
  bool IsArmed(const std::function<bool(Define::Flag)>& isOn) const;

  Map::StoryEvent EventType = Map::StoryEvent::Event00;
  // Marks the event as done; raised when it ends.
  Define::Flag EventFlag = Define::Flag::None;
  // While on, the zone does nothing; None: no such condition.
  Define::Flag IgnoreFlag = Define::Flag::None;
  // The zone works only while this is on; None: no such condition.
  Define::Flag TriggerFlag = Define::Flag::None;
};

}  // namespace App::scripts::Event
