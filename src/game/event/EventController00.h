#pragma once
#include "game/event/BugyEventController.h"

namespace App::scripts::Event {

// BUGY's first appearance, at the crossroads: he walks in from the flower
// field facing right, makes the first bugs (Event00) and goes off to his lair
// across the stream, where he stays facing up.
class EventController00 : public BugyEventController {
 public:
  EventController00()
      : BugyEventController(
            {.flag = Define::Flag::Event00, .firstWalk = Right, .farewell = {}, .resting = Up, .placeFirst = true}) {}
};

}  // namespace App::scripts::Event
