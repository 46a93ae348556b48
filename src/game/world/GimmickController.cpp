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

using Brindle::Utility::EnumName;
using State = GimmickController::State;

constexpr EnumName<State> kStateNames[] = {
    {State::None, "None"},
    {State::Gimmick, "Gimmick"},
    {State::Move, "Move"},
    {State::DelBugy, "DelBugy"},
};

constexpr float kJitter = 0.1f;
constexpr float kGrownMaskScale = 2.0f;

bool AllOn(std::span<const Define::Flag> wanted, std::span<const Define::Flag> on) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [on](Define::Flag flag) { return std::find(on.begin(), on.end(), flag) != on.end(); });
}

}  // namespace

std::span<const EnumName<State>> EnumNames(State) { return kStateNames; }

int GimmickController::GetIndex(std::span<const GimmickStateData> stateList, std::span<const Define::Flag> flagList) {
  for (std::size_t i = stateList.size(); i-- > 0;) {
    if (AllOn(stateList[i].StateFlagList, flagList)) return static_cast<int>(i);
  }
  return 0;
}

void GimmickController::Awake() {
  _SpriteMask = gameObject().GetComponentInChildren<engine::SpriteMask>(true);
  SetupBehaviour();
  _StateMachine.Setup(this, State::Gimmick,
                      {&GimmickController::SetupStateNone, &GimmickController::SetupStateGimmick,
                       &GimmickController::SetupStateMove, &GimmickController::SetupStateDelBugy});
}

void GimmickController::Start() { GimmickManager::I()->Add(this); }

void GimmickController::Update() { _StateMachine.UpdateState(); }

void GimmickController::OnDestroy() {
  if (GimmickManager* manager = GimmickManager::I()) manager->Remove(this);
}

void GimmickController::SetupBehaviour() {
  engine::Log::Debug("SetupBehaviour");
  if (_GimmickUserData == nullptr) {
    engine::Log::Warn("not find GimmickUserData.");
    return;
  }
  if (_Collider == nullptr) _Collider = gameObject().GetComponent<engine::Collider2D>();
  if (_Animation == nullptr) _Animation = gameObject().GetComponentInChildren<Anim2D::Anim2DBehavior>(true);
  if (_GimmickUserData->StateList.empty()) {
    engine::Log::Warnf("[Gimmick][{}] has no states", gameObject().name());
    return;
  }
  const GimmickStateData& first = _GimmickUserData->StateList.front();
  if (_Animation != nullptr) _Animation->SetupBehavior(first.View);
  if (_Collider != nullptr) _Collider->setEnabled(first.IsCollision);
}

void GimmickController::UpdateData(std::span<const Define::Flag> flagList) {
  if (_GimmickUserData == nullptr) return;
  const int index = GetIndex(_GimmickUserData->StateList, flagList);
  if (index == _CurrentIndex) return;
  engine::Log::Debugf("[Gimmick][{}][{} -> {}]", gameObject().name(), _CurrentIndex, index);
  _CurrentIndex = index;
  const GimmickStateData& state = CurrentData();
  if (_Animation != nullptr) _Animation->UpdateCurrentData(state.View);
  if (_Collider != nullptr) _Collider->setEnabled(state.IsCollision);
  if (state.IsMoved) transform().setPosition(engine::Vec3(state.MovedPos, 0.0f));
}

void GimmickController::Move(engine::Vec2 move, std::function<void()> onEnd, bool isMoveOneFrame) {
  _MoveVec = move;
  _OnEnd = std::move(onEnd);
  _isMoveOneFrame = isMoveOneFrame;
  _StateMachine.Change(State::Move);
}

void GimmickController::DelBugy(std::function<void()> onEnd) {
  _onEnd = std::move(onEnd);
  _StateMachine.Change(State::DelBugy);
}

void GimmickController::ChangeSprite(Anim2D::Anim2DUserDataRef data) {
  if (_Animation != nullptr) _Animation->UpdateCurrentData(std::move(data));
}

engine::Vec3 GimmickController::Position() const { return transform().position(); }

const GimmickStateData& GimmickController::CurrentData() const {
  if (_GimmickUserData == nullptr || _GimmickUserData->StateList.empty()) {
    throw std::logic_error("[Gimmick][" + gameObject().name() + "] has no states to read");
  }
  return _GimmickUserData->StateList.at(static_cast<std::size_t>(_CurrentIndex));
}

void GimmickController::Finish(const std::function<void()>& onEnd) {
  const auto callback = onEnd;  // a new Move or DelBugy replaces the stored one
  _StateMachine.Change(State::Gimmick);
  callback();
}

void GimmickController::SetupStateNone() {
  _StateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickController::SetupStateGimmick() {
  _StateMachine.Add(State::Gimmick, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GimmickController::SetupStateMove() {
  _StateMachine.Add(
      State::Move,
      [this](State) {
        _MoveStart = transform().position().xy();
        _MoveTimer.ResetTimer();
        if (!_isMoveOneFrame) return;
        transform().setPosition(engine::Vec3(_MoveStart + _MoveVec, 0.0f));
        Finish(_OnEnd);
      },
      [this] {
        const bool done = _MoveTimer.UpdateTimer();
        const engine::Vec2 target = _MoveStart + _MoveVec;
        const engine::Vec2 at = done ? target : LerpClamped(_MoveStart, target, _MoveTimer.TimeRate());
        transform().setPosition(engine::Vec3(at, 0.0f));
        if (done) Finish(_OnEnd);
      },
      Machine::Empty);
}

void GimmickController::SetupStateDelBugy() {
  _StateMachine.Add(
      State::DelBugy,
      [this](State) {
        _DelBugyPos = transform().position();
        _DelBugyTimer.ResetTimer();
      },
      [this] {
        const bool done = _DelBugyTimer.UpdateTimer();
        engine::Random& random = engine::Random::Current();
        const float r1 = random.Range(-1.0f, 1.0f);
        const float r2 = random.Range(-1.0f, 1.0f);
        transform().setPosition(_DelBugyPos + engine::Vec3(r1 * kJitter, r2 * kJitter, 0.0f));
        if (_SpriteMask != nullptr) {
          engine::Vec2 scale = _SpriteMask->transform().localScale();
          scale.y = kGrownMaskScale * std::clamp(_DelBugyTimer.TimeRate(), 0.0f, 1.0f);
          _SpriteMask->transform().setLocalScale(scale);
        }
        if (done) Finish(_onEnd);
      },
      Machine::Empty);
}

}  // namespace App::scripts::Gimmick
