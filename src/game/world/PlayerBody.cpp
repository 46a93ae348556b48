/*
 * Turns a steering vector into one of four walking animations for the player and its reflection.
 * No facing is stored: Move starts an animation by index, and LookDirection finds the one on
 * display in the same list. Either animation may be null.
 */
#include "game/world/PlayerBody.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "game/world/Anim2DBehavior.h"

namespace App::scripts::Player {
namespace {

// Indexes into the two animation lists, half a turn apart: mirror is (player + 2) % 4.
struct Facing {
  int player;
  int mirror;
};

constexpr Facing kDown{0, 2};
constexpr Facing kLeft{1, 3};
constexpr Facing kUp{2, 0};
constexpr Facing kRight{3, 1};

// In the order of the player's animation list.
constexpr engine::Vec2 kLooks[] = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};

}  // namespace

void PlayerBody::Awake() {
  if (Anim2D_ == nullptr) Anim2D_ = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
}

void PlayerBody::Move(engine::Vec2 move) {
  const bool still = move.x == 0.0f && move.y == 0.0f;
  // A zero vector starts no animation, so the last facing survives standing still.
  if (!still) {
    // An exact diagonal counts as horizontal.
    const bool vertical = std::fabs(move.x) < std::fabs(move.y);
    const Facing facing = vertical ? (move.y < 0.0f ? kDown : kUp) : (move.x > 0.0f ? kRight : kLeft);
    if (Anim2D_ != nullptr) Anim2D_->Play(facing.player);
    if (MirrorAnim2D_ != nullptr) MirrorAnim2D_->Play(facing.mirror);
  }
  const float scale = still ? kIdleScale : kWalkScale;
  if (Anim2D_ != nullptr) Anim2D_->SetScale(scale);
  if (MirrorAnim2D_ != nullptr) MirrorAnim2D_->SetScale(scale);
}

engine::Vec2 PlayerBody::LookDirection() const {
  if (Anim2D_ == nullptr) return kLooks[kDown.player];
  const auto& list = Anim2D_->Anim2DDataList();
  const auto shown = std::find(list.begin(), list.end(), Anim2D_->CurrentData());
  const auto index = shown - list.begin();
  // A shown animation outside the first four counts as down.
  return shown != list.end() && index < std::ssize(kLooks) ? kLooks[index] : kLooks[kDown.player];
}

}  // namespace App::scripts::Player
