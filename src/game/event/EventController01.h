#pragma once
#include "game/event/BugyEventController.h"

namespace App::scripts::Event {

// BUGY in his lair: he walks up to the cliff, makes the last bugs (Event01),
// and turns down to face the player, who may now delete him.
class EventController01 : public BugyEventController {
 public:
  EventController01()
      : BugyEventController(
            {.flag = Define::Flag::Event01, .firstWalk = Up, .farewell = Down, .resting = Down, .placeFirst = false}) {}
};

}  // namespace App::scripts::Event
