/*
 * Walks an actor to a point through a small state machine. MoveEvent stores the target and the
 * callback and changes the state; entering that state fixes the start and the duration, and each
 * Update then places the actor by the timer's rate until it runs out. The other two states do
 * nothing.
 */
#include "game/world/GimmickMove.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/LerpClamped.h"

namespace App::scripts::Gimmick {
namespace {

using State = GimmickMove::State;

}  // namespace

void GimmickMove::Awake() {
  _anim2D = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
  StateMachine_.Setup(this, State::None,
                      {&GimmickMove::SetupStateNone, &GimmickMove::SetupStateMove, &GimmickMove::SetupStateMoveEvent});
}

void GimmickMove::Update() { StateMachine_.UpdateState(); }

void GimmickMove::MoveEvent(engine::Vec2 targetPos, std::function<void()> onEnd) {
  TargetPos_ = targetPos;
  OnEnd_ = std::move(onEnd);
  StateMachine_.Change(State::MoveEvent);
}

void GimmickMove::SetAnim2D(int index, float speed) {
  if (_anim2D == nullptr) return;
  // The exchange leaves ActorList_ empty, so the list is handed over once and later calls only set
  // the speed and play.
  if (!ActorList_.empty()) _anim2D->SetAnim2DDataList(std::exchange(ActorList_, {}));
  _anim2D->SetScale(speed);
  _anim2D->Play(index);
}

void GimmickMove::ForceSetEvent(engine::Vec3 position) { transform().setPosition(position); }

void GimmickMove::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickMove::SetupStateMove() {
  StateMachine_.Add(State::Move, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickMove::SetupStateMoveEvent() {
  StateMachine_.Add(
      State::MoveEvent,
      [this](State) {
        StartPos_ = transform().position().xy();
        // A walk of 3 units at Speed 1 takes 1.5 seconds. Speed_ is read only here, so a change
        // during a walk counts from the next one; it must not be zero.
        MoveTimer_.ResetTimer((TargetPos_ - StartPos_).Length() * 0.5f / Speed_);
      },
      [this] {
        const bool arrived = MoveTimer_.UpdateTimer();
        // On arrival the target itself, exactly (and a zero-length walk has no rate to read).
        const engine::Vec2 at = arrived ? TargetPos_ : LerpClamped(StartPos_, TargetPos_, MoveTimer_.TimeRate());
        transform().setPosition(engine::Vec3(at, 0.0f));
        if (!arrived) return;
        // The state is left before the callback runs; the other way round, this change would
        // cancel a walk started by the callback.
        StateMachine_.Change(State::None);
        const auto onEnd = OnEnd_;  // the callback may start the next walk
        onEnd();
      },
      Machine::Empty);
}

}  // namespace App::scripts::Gimmick
