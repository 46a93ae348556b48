#pragma once
#include "game/analytics/GameStateReaders.h"

namespace App::scripts::System {

// What the analytics values read from the running game: the player's
// position, the bugs left, the play time and the player's name. Each reader
// looks for its manager when it is called, so the readers serve the title
// scene (where none of them is) and every game scene alike.
Analytics::GameStateReaders GameStateForAnalytics();

// Hands the readers to the analytics manager, when there is one.
void WireAnalytics();

}  // namespace App::scripts::System
