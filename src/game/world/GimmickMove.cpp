#include "game/world/GimmickMove.h"

#include "engine/core/GameObject.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/LerpClamped.h"

namespace App::scripts::Gimmick {
namespace {

using Brindle::Utility::EnumName;
using State = GimmickMove::State;

constexpr EnumName<State> kStateNames[] = {
    {State::None, "None"},
    {State::Move, "Move"},
    {State::MoveEvent, "MoveEvent"},
};

}  // namespace

std::span<const EnumName<State>> EnumNames(State) { return kStateNames; }

void GimmickMove::Awake() {
  _anim2D = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
  _StateMachine.Setup(this, State::None,
                      {&GimmickMove::SetupStateNone, &GimmickMove::SetupStateMove, &GimmickMove::SetupStateMoveEvent});
}

void GimmickMove::Update() { _StateMachine.UpdateState(); }

void GimmickMove::MoveEvent(engine::Vec2 targetPos, std::function<void()> onEnd) {
  _TargetPos = targetPos;
  _OnEnd = std::move(onEnd);
  _StateMachine.Change(State::MoveEvent);
}

void GimmickMove::SetAnim2D(int index, float speed) {
  if (_anim2D == nullptr) return;
  _anim2D->SetScale(speed);
  _anim2D->Play(index);
}

void GimmickMove::ForceSetEvent(engine::Vec3 position) { transform().setPosition(position); }

void GimmickMove::SetupStateNone() { _StateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty); }

void GimmickMove::SetupStateMove() { _StateMachine.Add(State::Move, Machine::Empty, Machine::EmptyUpdate, Machine::Empty); }

void GimmickMove::SetupStateMoveEvent() {
  _StateMachine.Add(
      State::MoveEvent,
      [this](State) {
        _StartPos = transform().position().xy();
        _MoveTimer.ResetTimer((_TargetPos - _StartPos).Length() * 0.5f / _Speed);
      },
      [this] {
        const bool arrived = _MoveTimer.UpdateTimer();
        // On arrival the target itself, exactly (and a zero-length walk has no rate to read).
        const engine::Vec2 at = arrived ? _TargetPos : LerpClamped(_StartPos, _TargetPos, _MoveTimer.TimeRate());
        transform().setPosition(engine::Vec3(at, 0.0f));
        if (!arrived) return;
        _StateMachine.Change(State::None);
        const auto onEnd = _OnEnd;  // the callback may start the next walk
        onEnd();
      },
      Machine::Empty);
}

}  // namespace App::scripts::Gimmick
