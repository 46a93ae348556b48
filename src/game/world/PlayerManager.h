#pragma once
#include "game/utility/SingletonComponent.h"

namespace App::scripts::Player {

class PlayerBehaviour;

// Holds the scene's player and the two tuning constants of the world, and
// keeps a deleted player deleted: while the flag DelPlayer is on it removes
// the player every frame.
class PlayerManager : public Assets::Brindle::Utility::SingletonComponent<PlayerManager> {
 public:
  // World units per second.
  static constexpr float Speed = 5.0f;
  // Reach of talking and of choosing the console's target, in world units.
  static constexpr float Length = 2.0f;

  void Update() override;

  PlayerBehaviour* Player() const { return player; }
  void SetPlayer(PlayerBehaviour* behaviour) { player = behaviour; }

 private:
  PlayerBehaviour* player = nullptr;
};

}  // namespace App::scripts::Player
