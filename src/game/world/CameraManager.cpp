#include "game/world/CameraManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/world/LerpClamped.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

using Brindle::Utility::EnumName;
using State = CameraManager::State;

constexpr EnumName<State> kStateNames[] = {
    {State::None, "None"},
    {State::FollowPlayer, "FollowPlayer"},
    {State::Move, "Move"},
    {State::Shake, "Shake"},
};

}  // namespace

std::span<const EnumName<State>> EnumNames(State) { return kStateNames; }

void CameraManager::Awake() {
  _StateMachine.Setup(this, State::FollowPlayer,
                      {&CameraManager::SetupStateNone, &CameraManager::SetupStateFollowPlayer,
                       &CameraManager::SetupStateMove, &CameraManager::SetupStateShake});
}

void CameraManager::Start() {
  if (_Camera == nullptr) _Camera = engine::Camera::main();
  if (_Camera == nullptr) {
    // The scene is built without a camera: a programming error, said plainly.
    const std::string message = "[CameraManager] the scene has no camera to place";
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  _initZ = _Camera->transform().position().z;
}

void CameraManager::LateUpdate() { _StateMachine.UpdateState(); }

engine::Vec2 CameraManager::Position() const { return _Camera->transform().position().xy(); }

void CameraManager::FollowPlayer() { _StateMachine.Change(State::FollowPlayer); }

void CameraManager::Move(engine::Vec2 targetPos, float duration, std::function<void()> onEnd) {
  _OnEnd = std::move(onEnd);
  _MoveTimer.ResetTimer(duration);
  _TargetPos = targetPos;
  _StateMachine.Change(State::Move);
}

void CameraManager::Shake(float duration, std::function<void()> onEnd) {
  StartShake(Position(), kSoftShake, duration, std::move(onEnd));
}

void CameraManager::Shake(engine::Vec2 targetPos, float duration, std::function<void()> onEnd) {
  StartShake(targetPos, kStrongShake, duration, std::move(onEnd));
}

void CameraManager::StartShake(engine::Vec2 centre, float amplitude, float duration, std::function<void()> onEnd) {
  _OnEnd = std::move(onEnd);
  _ShakeTimer.ResetTimer(duration);
  _TargetPos = centre;
  _ShakeValue = amplitude;
  _StateMachine.Change(State::Shake);
}

engine::Vec2 CameraManager::Limit(engine::Vec2 wanted) const {
  engine::Vec2 c = wanted;
  if (c.x < LimitUpLeft.x + Offset.x) c.x = LimitUpLeft.x + Offset.x;
  if (c.x > LimitDownRight.x - Offset.x) c.x = LimitDownRight.x - Offset.x;
  if (c.y > LimitUpLeft.y - Offset.y) c.y = LimitUpLeft.y - Offset.y;
  if (c.y < LimitDownRight.y + Offset.y) c.y = LimitDownRight.y + Offset.y;
  return c;
}

void CameraManager::Place(engine::Vec2 centre) { _Camera->transform().setPosition(engine::Vec3(centre, _initZ)); }

void CameraManager::Finish() {
  const auto onEnd = _OnEnd;  // the callback may start another move or shake
  _StateMachine.Change(State::None);
  onEnd();
}

void CameraManager::SetupStateNone() {
  _StateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void CameraManager::SetupStateFollowPlayer() {
  _StateMachine.Add(
      State::FollowPlayer, Machine::Empty,
      [this] { Place(Limit(Player::PlayerManager::I()->Player()->Position().xy())); }, Machine::Empty);
}

void CameraManager::SetupStateMove() {
  _StateMachine.Add(
      State::Move,
      [this](State) {
        _MoveTimer.ResetTimer();
        _MoveStart = Position();
      },
      [this] {
        const bool done = _MoveTimer.UpdateTimer();
        // On arrival the target itself: a zero-length move has no rate to read.
        Place(Limit(done ? _TargetPos : LerpClamped(_MoveStart, _TargetPos, _MoveTimer.TimeRate())));
        if (done) Finish();
      },
      Machine::Empty);
}

void CameraManager::SetupStateShake() {
  _StateMachine.Add(
      State::Shake, [this](State) { _ShakeTimer.ResetTimer(); },
      [this] {
        engine::Random& random = engine::Random::Current();
        const float a1 = random.Range(-_ShakeValue, _ShakeValue);
        const float a2 = random.Range(-_ShakeValue, _ShakeValue);
        Place(_TargetPos + engine::Vec2(a1, a2));
        if (!_ShakeTimer.UpdateTimer()) return;
        Place(_TargetPos);
        Finish();
      },
      Machine::Empty);
}

}  // namespace App::scripts::System
