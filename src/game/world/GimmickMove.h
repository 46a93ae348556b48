#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"
#include "game/world/Anim2DUserData.h"

namespace App::scripts::Anim2D {
class Anim2DBehavior;
}

namespace App::scripts::Gimmick {

// Slides an event or ending actor in a straight line to a point, in a time
// that follows from the distance (2 × Speed world units per second), and
// reports the arrival once.
class GimmickMove : public engine::Component {
 public:
#define GIMMICK_MOVE_STATE_MEMBERS(X) \
  X(None, 0)                          \
  X(Move, 1)                          \
  X(MoveEvent, 2)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, GIMMICK_MOVE_STATE_MEMBERS)
#undef GIMMICK_MOVE_STATE_MEMBERS

  void Awake() override;
  void Update() override;

  // Starts (or restarts, from where the actor is now) a walk to `targetPos`.
  void MoveEvent(engine::Vec2 targetPos, std::function<void()> onEnd);
  // Plays entry `index` of the actor's walks (down, right, left, up) at
  // `speed`; an actor without walks of its own plays its display's list.
  void SetAnim2D(int index, float speed);
  // The actor's walks, taken up by its display at the first SetAnim2D, so
  // the object shows its own look until an event moves it.
  void SetActorList(std::vector<Anim2D::Anim2DUserDataRef> list) { ActorList_ = std::move(list); }
  // Places the actor at once; a running walk goes on from its own start.
  void ForceSetEvent(engine::Vec3 position);
  // Only remembers the target; nothing moves.
  void Move(engine::Vec2 targetPos) { TargetPos_ = targetPos; }
  // Has no effect; kept for the callers that ask.
  void Stop() {}

  float Speed() const { return Speed_; }
  void SetSpeed(float speed) { Speed_ = speed; }
  State CurrentState() const { return StateMachine_.CurrentState(); }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateMove();
  void SetupStateMoveEvent();

  Machine StateMachine_;
  engine::Vec2 TargetPos_;
  engine::Vec2 StartPos_;
  Brindle::Utility::GameTimer MoveTimer_;
  std::function<void()> OnEnd_ = [] {};
  Anim2D::Anim2DBehavior* _anim2D = nullptr;
  std::vector<Anim2D::Anim2DUserDataRef> ActorList_;
  float Speed_ = 1.0f;
};

}  // namespace App::scripts::Gimmick
