/*
 * Moves one GimmickMove through a list of steps by alternating two states: Move performs the
 * current step and Wait holds its pause, then picks the next step or returns to None. _index and
 * _current carry the position in the list between the states. Setup must come before Play, which
 * throws on an empty list.
 */
#include "game/ending/scenes/EndingMover00.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::Mover {
namespace {

using State = EndingMover00::State;

}  // namespace

void EndingMover00::Setup(Gimmick::GimmickMove& move, std::vector<MoveParam> paramList) {
  // Kept as a plain pointer, so the mover has to outlive this component's use of it.
  _move = &move;
  _paramList = std::move(paramList);
}

void EndingMover00::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&EndingMover00::SetupStateNone, &EndingMover00::SetupStateMove, &EndingMover00::SetupStateWait});
}

void EndingMover00::Update() { StateMachine_.UpdateState(); }

void EndingMover00::Play() {
  if (_paramList.empty()) {
    const std::string problem = "[EndingMover00] \"" + gameObject().name() + "\" has no steps to walk";
    engine::Log::Error(problem);
    throw std::logic_error(problem);
  }
  _index = 0;
  _current = _paramList.front();
  StateMachine_.Change(State::Move);
}

void EndingMover00::PlaceAtStart() {
  // A first step that is an offset names no place to stand, so the walker stays where it is.
  if (_paramList.empty() || _paramList.front().IsLocal) return;
  _move->ForceSetEvent(engine::Vec3(_paramList.front().MovePos, 0.0f));
}

void EndingMover00::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void EndingMover00::SetupStateMove() {
  StateMachine_.Add(
      State::Move, [this](State) { EnterMove(); }, Machine::EmptyUpdate, Machine::Empty);
}

void EndingMover00::SetupStateWait() {
  StateMachine_.Add(
      State::Wait, [this](State) { Timer_.ResetTimer(_current.Time); }, [this] { UpdateWait(); }, Machine::Empty);
}

void EndingMover00::EnterMove() {
  // A jump ignores the step's Speed and AnimIndex and goes straight to its pause.
  if (!_current.IsLocal) {
    _move->ForceSetEvent(engine::Vec3(_current.MovePos, 0.0f));
    StateMachine_.Change(State::Wait);
    return;
  }
  // From (2, 3), an offset of (1, 0) gives the target (3, 3).
  const engine::Vec2 target = _move->transform().position().xy() + _current.MovePos;
  _move->SetAnim2D(_current.AnimIndex, 1.0f);
  _move->SetSpeed(_current.Speed);
  _move->MoveEvent(target, [this] { StateMachine_.Change(State::Wait); });
}

void EndingMover00::UpdateWait() {
  const bool isUp = Timer_.UpdateTimer();
  // A Time of 0.01 or less passes at the first update whatever the timer says; 0.5 returns here
  // until the timer is up.
  if (_current.Time > kNoPause && !isUp) return;
  ++_index;
  // With three steps, _index goes 0, 1, 2 and ends the walk at 3, where it stays until Play resets
  // it.
  if (_index == static_cast<int>(_paramList.size())) {
    _move->SetAnim2D(0, 1.0f);
    StateMachine_.Change(State::None);
    return;
  }
  _current = _paramList[static_cast<std::size_t>(_index)];
  StateMachine_.Change(State::Move);
}

}  // namespace App::scripts::Mover
