#include "game/world/PlayerBody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/world/Anim2DBehavior.h"

namespace App::scripts::Player {
namespace {

// The animation entries that show one way of facing.
struct Pose {
  int player;
  int mirror;
};

constexpr Pose kDown{0, 2};
constexpr Pose kLeft{1, 3};
constexpr Pose kUp{2, 0};
constexpr Pose kRight{3, 1};

}  // namespace

void PlayerBody::Awake() {
  if (Anim2D_ == nullptr) Anim2D_ = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
}

void PlayerBody::Move(engine::Vec2 move) {
  const bool still = move.x == 0.0f && move.y == 0.0f;
  if (!still) {
    // An exact diagonal counts as horizontal.
    const bool vertical = std::fabs(move.x) < std::fabs(move.y);
    Face(vertical ? (move.y < 0.0f ? Direction::Down : Direction::Up)
                  : (move.x > 0.0f ? Direction::Right : Direction::Left));
  }
  const float scale = still ? kIdleScale : kWalkScale;
  if (Anim2D_ != nullptr) Anim2D_->SetScale(scale);
  if (MirrorAnim2D_ != nullptr) MirrorAnim2D_->SetScale(scale);
}

void PlayerBody::Face(Direction direction) {
  constexpr Pose kPoses[] = {kDown, kLeft, kUp, kRight};
  const Pose pose = kPoses[static_cast<int>(direction)];
  facing_ = direction;
  if (Anim2D_ != nullptr) Anim2D_->Play(pose.player);
  if (MirrorAnim2D_ != nullptr) MirrorAnim2D_->Play(pose.mirror);
}

}  // namespace App::scripts::Player
