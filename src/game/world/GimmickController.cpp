/*
 * Shows a world object in the state that the current flags call for, and runs its timed actions.
 * UpdateData picks an entry of the authored state list and applies its animation, collision and
 * position. Apart from that, a state machine stepped by Update carries Move and DelBugy, which
 * store their callback, change state and end through Finish. Awake prepares the first entry and
 * the machine before Start adds the object to GimmickManager; OnDestroy takes it out again.
 */
#include "game/world/GimmickController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/GimmickManager.h"
#include "game/world/LerpClamped.h"

namespace App::scripts::Gimmick {
namespace {

using State = GimmickController::State;

constexpr float kJitter = 0.1f;
constexpr float kGrownMaskScale = 2.0f;

// An empty `wanted` counts as met, so a state that lists no flags matches whatever is on.
bool AllOn(std::span<const Define::Flag> wanted, std::span<const Define::Flag> on) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [on](Define::Flag flag) { return std::find(on.begin(), on.end(), flag) != on.end(); });
}

}  // namespace

int GimmickController::GetIndex(std::span<const GimmickStateData> stateList, std::span<const Define::Flag> flagList) {
  // Searches from the back, so the last matching state wins. With states wanting {}, {A} and {A,
  // B} and only A on, index 2 fails and 1 is returned. The condition compares before it
  // decrements, so the unsigned index runs from size - 1 down to 0 without wrapping.
  for (std::size_t i = stateList.size(); i-- > 0;) {
    if (AllOn(stateList[i].StateFlagList, flagList)) return static_cast<int>(i);
  }
  // Also the answer for an empty list, so 0 does not promise that an entry exists; CurrentData
  // checks for that itself.
  return 0;
}

void GimmickController::Awake() {
  SpriteMask_ = gameObject().GetComponentInChildren<engine::SpriteMask>(true);
  SetupBehaviour();
  StateMachine_.Setup(this, State::Gimmick,
                      {&GimmickController::SetupStateNone, &GimmickController::SetupStateGimmick,
                       &GimmickController::SetupStateMove, &GimmickController::SetupStateDelBugy});
}

void GimmickController::Start() { GimmickManager::I()->Add(this); }

void GimmickController::Update() { StateMachine_.UpdateState(); }

void GimmickController::OnDestroy() {
  // I() gives null once the scene has no active manager, which can be the case while objects are
  // being destroyed.
  if (GimmickManager* manager = GimmickManager::I()) manager->Remove(this);
}

void GimmickController::SetupBehaviour() {
  engine::Log::Debug("SetupBehaviour");
  if (GimmickUserData_ == nullptr) {
    engine::Log::Warn("not find GimmickUserData.");
    return;
  }
  // Looked up only while unset, so a later call keeps what is already there.
  if (Collider_ == nullptr) Collider_ = gameObject().GetComponent<engine::Collider2D>();
  if (Animation_ == nullptr) Animation_ = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
  if (GimmickUserData_->StateList.empty()) {
    engine::Log::Warnf("[Gimmick][{}] has no states", gameObject().name());
    return;
  }
  const GimmickStateData& first = GimmickUserData_->StateList.front();
  if (Animation_ != nullptr) Animation_->SetupBehavior(first.View);
  if (Collider_ != nullptr) Collider_->setEnabled(first.IsCollision);
}

void GimmickController::UpdateData(std::span<const Define::Flag> flagList) {
  if (GimmickUserData_ == nullptr) return;
  const int index = GetIndex(GimmickUserData_->StateList, flagList);
  // With the same state as before nothing is applied again: the animation is not restarted, and an
  // object that Move has shifted stays where it is.
  if (index == CurrentIndex_) return;
  engine::Log::Debugf("[Gimmick][{}][{} -> {}]", gameObject().name(), CurrentIndex_, index);
  CurrentIndex_ = index;
  const GimmickStateData& state = CurrentData();
  if (Animation_ != nullptr) Animation_->UpdateCurrentData(state.View);
  if (Collider_ != nullptr) Collider_->setEnabled(state.IsCollision);
  // A state without IsMoved leaves the object in place; it does not bring back an earlier
  // position.
  if (state.IsMoved) transform().setPosition(engine::Vec3(state.MovedPos, 0.0f));
}

void GimmickController::Move(engine::Vec2 move, std::function<void()> onEnd, bool isMoveOneFrame) {
  MoveVec_ = move;
  OnEnd_ = std::move(onEnd);
  // Set before the change of state, because the enter action of Move reads it at once.
  _isMoveOneFrame = isMoveOneFrame;
  StateMachine_.Change(State::Move);
}

void GimmickController::DelBugy(std::function<void()> onEnd) {
  // Held apart from Move's OnEnd_, so each action finishes with its own callback. Starting this
  // during a move abandons the move, and the move's callback is not called.
  _onEnd = std::move(onEnd);
  StateMachine_.Change(State::DelBugy);
}

void GimmickController::ChangeSprite(Anim2D::Anim2DUserDataRef data) {
  if (Animation_ != nullptr) Animation_->UpdateCurrentData(std::move(data));
}

engine::Vec3 GimmickController::Position() const { return transform().position(); }

const GimmickStateData& GimmickController::CurrentData() const {
  if (GimmickUserData_ == nullptr || GimmickUserData_->StateList.empty()) {
    throw std::logic_error("[Gimmick][" + gameObject().name() + "] has no states to read");
  }
  return GimmickUserData_->StateList.at(static_cast<std::size_t>(CurrentIndex_));
}

void GimmickController::Finish(const std::function<void()>& onEnd) {
  const auto callback = onEnd;  // a new Move or DelBugy replaces the stored one
  // Back to Gimmick before the callback runs, so that a Move or DelBugy started there is not
  // overwritten by this change.
  StateMachine_.Change(State::Gimmick);
  callback();
}

void GimmickController::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickController::SetupStateGimmick() {
  StateMachine_.Add(State::Gimmick, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickController::SetupStateMove() {
  StateMachine_.Add(
      State::Move,
      [this](State) {
        MoveStart_ = transform().position().xy();
        MoveTimer_.ResetTimer();
        if (!_isMoveOneFrame) return;
        transform().setPosition(engine::Vec3(MoveStart_ + MoveVec_, 0.0f));
        // Finishing inside the enter action works because Change sets the current state before it
        // calls Enter and does nothing afterwards, so the nested change to Gimmick stands. The
        // callback has therefore run before Move returns to its caller.
        Finish(OnEnd_);
      },
      [this] {
        const bool done = MoveTimer_.UpdateTimer();
        const engine::Vec2 target = MoveStart_ + MoveVec_;
        // The last step uses the target itself, so the object lands exactly on it. Before that, a
        // move of (2, 0) from (1, 0) stands at (2, 0) when the rate is 0.5.
        const engine::Vec2 at = done ? target : LerpClamped(MoveStart_, target, MoveTimer_.TimeRate());
        transform().setPosition(engine::Vec3(at, 0.0f));
        if (done) Finish(OnEnd_);
      },
      Machine::Empty);
}

void GimmickController::SetupStateDelBugy() {
  StateMachine_.Add(
      State::DelBugy,
      [this](State) {
        // Every jittered position is computed from this one, so the object stays within kJitter of
        // it on each axis instead of drifting.
        DelBugyPos_ = transform().position();
        DelBugyTimer_.ResetTimer();
      },
      [this] {
        const bool done = DelBugyTimer_.UpdateTimer();
        engine::Random& random = engine::Random::Current();
        const float r1 = random.Range(-1.0f, 1.0f);
        const float r2 = random.Range(-1.0f, 1.0f);
        transform().setPosition(DelBugyPos_ + engine::Vec3(r1 * kJitter, r2 * kJitter, 0.0f));
        if (SpriteMask_ != nullptr) {
          engine::Vec2 scale = SpriteMask_->transform().localScale();
          // Only the height grows, from 0 to kGrownMaskScale over the timer's run: a rate of 0.25
          // gives 0.5. The clamp keeps a rate outside 0 to 1 from overshooting.
          scale.y = kGrownMaskScale * std::clamp(DelBugyTimer_.TimeRate(), 0.0f, 1.0f);
          SpriteMask_->transform().setLocalScale(scale);
        }
        // Last, because the callback may start a new action that reads the object's position on
        // entry.
        if (done) Finish(_onEnd);
      },
      Machine::Empty);
}

}  // namespace App::scripts::Gimmick
