#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/SingletonComponent.h"
#include "game/utility/StateMachine.h"

namespace engine {
class Camera;
}

namespace App::scripts::System {

// Places the world camera: on the player inside the world's limits, along
// scripted moves, or shaking around a point. After a move or a shake the
// camera stays still until FollowPlayer is called again.
class CameraManager : public Assets::Brindle::Utility::SingletonComponent<CameraManager> {
 public:
#define CAMERA_MANAGER_STATE_MEMBERS(X) \
  X(None, 0)                            \
  X(FollowPlayer, 1)                    \
  X(Move, 2)                            \
  X(Shake, 3)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, CAMERA_MANAGER_STATE_MEMBERS)
#undef CAMERA_MANAGER_STATE_MEMBERS

  static constexpr float kSoftShake = 0.1f;
  static constexpr float kStrongShake = 1.0f;
  // With flashes reduced a shake becomes a sway of at most this many units.
  static constexpr float kSwayMost = 0.25f;

  void Awake() override;
  void Start() override;
  // The camera is placed after the frame's movement is done.
  void LateUpdate() override;

  engine::Vec2 Position() const;
  void FollowPlayer();
  // Travels to `targetPos` (kept inside the limits) in `duration` seconds; a
  // duration of 0 cuts there on the next frame.
  void Move(engine::Vec2 targetPos, float duration, std::function<void()> onEnd);
  // A soft shake around where the camera is now. With flashes reduced
  // (ReduceFlashing.h) every shake is a small slow sway of the same length.
  void Shake(float duration, std::function<void()> onEnd);
  // A strong shake around `targetPos`.
  void Shake(engine::Vec2 targetPos, float duration, std::function<void()> onEnd);

  // The nearest centre to `wanted` that keeps the view inside the limits;
  // where the world is narrower or lower than the view, the right or bottom
  // limit wins.
  engine::Vec2 Limit(engine::Vec2 wanted) const;

  // Where the followed player stands in the view: this far from its centre, in
  // world units (y up). The camera glides there; a window that covers the
  // lower part of the screen lifts the player above it. The view may then show
  // what lies below the world's lower edge, under that window.
  void SetFollowOffset(engine::Vec2 offset) { WantedFollowOffset_ = offset; }
  engine::Vec2 FollowOffset() const { return FollowOffset_; }

  State CurrentState() const { return StateMachine_.CurrentState(); }
  // The camera to place; by default the scene's main camera.
  void SetCamera(engine::Camera* camera) { Camera_ = camera; }

  // Upper-left and lower-right corners of the playable world.
  engine::Vec2 LimitUpLeft;
  engine::Vec2 LimitDownRight;
  // Half the visible width and height.
  engine::Vec2 Offset{5.5f, 3.0f};

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateFollowPlayer();
  void SetupStateMove();
  void SetupStateShake();
  void Place(engine::Vec2 centre);
  // The centre that shows the player at the follow offset, inside the limits.
  engine::Vec2 FollowCentre();
  engine::Vec2 JitterOffset() const;
  engine::Vec2 SwayOffset() const;
  void StartShake(engine::Vec2 centre, float amplitude, float duration, std::function<void()> onEnd);
  // Still, then the caller's completion (which may start the next move).
  void Finish();

  Machine StateMachine_;
  float _initZ = 0.0f;
  engine::Vec2 TargetPos_;
  engine::Vec2 MoveStart_;
  Brindle::Utility::GameTimer MoveTimer_{1.0f};
  Brindle::Utility::GameTimer ShakeTimer_{1.0f};
  std::function<void()> OnEnd_ = [] {};
  engine::Camera* Camera_ = nullptr;
  float ShakeValue_ = 1.0f;
  engine::Vec2 FollowOffset_;
  engine::Vec2 WantedFollowOffset_;
};

}  // namespace App::scripts::System
