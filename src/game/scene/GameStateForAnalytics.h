#pragma once
#include "game/analytics/GameStateReaders.h"

namespace engine {
class Scene;
}

namespace App::scripts::System {

// What the analytics values read from the running game: the player's
// position, the bugs left, the play time and the player's name. Each reader
// looks for its manager when it is called, so the same readers serve every
// game scene, and in a scene without these managers each reads as absent.
Analytics::GameStateReaders GameStateForAnalytics();

// Places the analytics manager with its client in `scene` (the first one
// made lives on through later scenes) and hands it the readers.
void BuildAnalytics(engine::Scene& scene);

}  // namespace App::scripts::System
