#pragma once
#include <functional>
#include <utility>

#include "engine/core/Math.h"

namespace App::scripts::System {

// Keeps the player's place in the save data and puts a continued game's
// player back there. The flow keeps it at quiet moments (a change of state,
// the app's pause, the end of the run), never every frame.
class PlayerPlaceKeeper {
 public:
  // Whether the player may be put down at a spot: inside the map, with no
  // wall or object's body in the way. The scene, which knows the map, says.
  using StandingRoom = std::function<bool(engine::Vec2)>;

  void SetStandingRoom(StandingRoom room) { standingRoom_ = std::move(room); }
  // Stores where the player stands and faces, from now on.
  void Keep();
  // Puts the player where the save data says, when that spot is still free
  // (the world may have changed since: a moved object, another map); else
  // the player stays at the map's start, and the log says why.
  void Restore();

 private:
  StandingRoom standingRoom_;
  bool keeping_ = false;  // only once the save has been restored
};

}  // namespace App::scripts::System
