#pragma once
#include "game/analytics/GameStateReaders.h"

namespace App::scripts::System {

// What the analytics values read from the running game: the player's
// position, the bugs left, the play time and the player's name. Each reader
// looks for its manager when it is called, so the same readers serve every
// game scene, and in a scene without these managers each reads as absent.
Analytics::GameStateReaders GameStateForAnalytics();

// Hands the readers to the analytics manager, when there is one.
void WireAnalytics();

}  // namespace App::scripts::System
