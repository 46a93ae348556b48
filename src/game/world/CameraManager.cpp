/*
 * Places the camera once per frame through a state machine: following the player, travelling to a
 * point, shaking around one, or standing still. Move and shake requests store their target, time
 * and callback before changing state; LateUpdate then runs the current state, which hands a centre
 * to Place. A move or shake that runs out stands still and calls back, while one replaced by
 * another request drops its callback uncalled. Awake registers the states and Start finds the
 * camera.
 */
#include "game/world/CameraManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/utility/ReduceFlashing.h"
#include "game/world/LerpClamped.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

using State = CameraManager::State;

// How fast the follow offset glides, in world units per second.
constexpr float kOffsetSpeed = 12.0f;

// The length test also covers equal points, so the division does not meet a zero length. From (0,
// 0) to (3, 4) with step 1 the length is 5 and the result (0.6, 0.8).
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float step) {
  const engine::Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  return length <= step ? to : from + d * (step / length);
}

}  // namespace

void CameraManager::Awake() {
  StateMachine_.Setup(this, State::FollowPlayer,
                      {&CameraManager::SetupStateNone, &CameraManager::SetupStateFollowPlayer,
                       &CameraManager::SetupStateMove, &CameraManager::SetupStateShake});
}

void CameraManager::Start() {
  if (Camera_ == nullptr) Camera_ = engine::Camera::main();
  if (Camera_ == nullptr) {
    // The scene is built without a camera: a programming error, said plainly.
    const std::string message = "[CameraManager] the scene has no camera to place";
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  _initZ = Camera_->transform().position().z;
}

void CameraManager::LateUpdate() { StateMachine_.UpdateState(); }

engine::Vec2 CameraManager::Position() const { return Camera_->transform().position().xy(); }

void CameraManager::FollowPlayer() { StateMachine_.Change(State::FollowPlayer); }

void CameraManager::Move(engine::Vec2 targetPos, float duration, std::function<void()> onEnd) {
  OnEnd_ = std::move(onEnd);
  MoveTimer_.ResetTimer(duration);
  TargetPos_ = targetPos;
  StateMachine_.Change(State::Move);
}

void CameraManager::Shake(float duration, std::function<void()> onEnd) {
  StartShake(Position(), kSoftShake, duration, std::move(onEnd));
}

void CameraManager::Shake(engine::Vec2 targetPos, float duration, std::function<void()> onEnd) {
  StartShake(targetPos, kStrongShake, duration, std::move(onEnd));
}

void CameraManager::StartShake(engine::Vec2 centre, float amplitude, float duration, std::function<void()> onEnd) {
  OnEnd_ = std::move(onEnd);
  ShakeTimer_.ResetTimer(duration);
  TargetPos_ = centre;
  ShakeValue_ = amplitude;
  StateMachine_.Change(State::Shake);
}

// Left is tested before right and top before bottom, so the later test decides when the two
// conflict. With x limits 0 and 8 and a half width of 5.5, a wanted 4 is raised to 5.5, then
// lowered to 2.5.
engine::Vec2 CameraManager::Limit(engine::Vec2 wanted) const {
  engine::Vec2 c = wanted;
  if (c.x < LimitUpLeft.x + Offset.x) c.x = LimitUpLeft.x + Offset.x;
  if (c.x > LimitDownRight.x - Offset.x) c.x = LimitDownRight.x - Offset.x;
  if (c.y > LimitUpLeft.y - Offset.y) c.y = LimitUpLeft.y - Offset.y;
  if (c.y < LimitDownRight.y + Offset.y) c.y = LimitDownRight.y + Offset.y;
  return c;
}

// With the lower edge at -10, a half height of 3 and a lift of 2, a player at y -9 wants the
// centre at -11; Limit gives -7 and the lift lets it down to -9.
engine::Vec2 CameraManager::FollowCentre() {
  FollowOffset_ = MoveTowards(FollowOffset_, WantedFollowOffset_, kOffsetSpeed * engine::Time::deltaTime());
  const engine::Vec2 wanted = Player::PlayerManager::I()->Player()->Position().xy() - FollowOffset_;
  engine::Vec2 centre = Limit(wanted);
  // A lifted player may bring the view past the world's lower edge, by no more than the lift.
  if (FollowOffset_.y > 0.0f && wanted.y < centre.y) centre.y = std::max(wanted.y, centre.y - FollowOffset_.y);
  return centre;
}

void CameraManager::Place(engine::Vec2 centre) { Camera_->transform().setPosition(engine::Vec3(centre, _initZ)); }

// None comes before the callback: changing state afterwards would overrule a move or shake the
// callback had just started.
void CameraManager::Finish() {
  const auto onEnd = OnEnd_;  // the callback may start another move or shake
  StateMachine_.Change(State::None);
  onEnd();
}

engine::Vec2 CameraManager::JitterOffset() const {
  engine::Random& random = engine::Random::Current();
  const float a1 = random.Range(-ShakeValue_, ShakeValue_);
  const float a2 = random.Range(-ShakeValue_, ShakeValue_);
  return {a1, a2};
}

// One smooth swing sideways and back over the shake's whole time.
engine::Vec2 CameraManager::SwayOffset() const {
  constexpr float kPi = 3.14159265f;
  const float rate = std::clamp(ShakeTimer_.TimeRate(), 0.0f, 1.0f);
  // The sine is 0 at both ends and 1 halfway, so the view starts and ends on the centre. A strong
  // shake of 1 peaks at 0.25, a soft one at its own 0.1.
  return {std::min(ShakeValue_, kSwayMost) * std::sin(kPi * rate), 0.0f};
}

void CameraManager::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void CameraManager::SetupStateFollowPlayer() {
  StateMachine_.Add(
      State::FollowPlayer, Machine::Empty, [this] { Place(FollowCentre()); }, Machine::Empty);
}

void CameraManager::SetupStateMove() {
  StateMachine_.Add(
      State::Move,
      [this](State) {
        MoveTimer_.ResetTimer();
        // Taken on entry, so a move that replaces another sets off from wherever the camera had
        // got to.
        MoveStart_ = Position();
      },
      [this] {
        const bool done = MoveTimer_.UpdateTimer();
        // On arrival the target itself: a zero-length move has no rate to read.
        Place(Limit(done ? TargetPos_ : LerpClamped(MoveStart_, TargetPos_, MoveTimer_.TimeRate())));
        if (done) Finish();
      },
      Machine::Empty);
}

void CameraManager::SetupStateShake() {
  StateMachine_.Add(
      State::Shake, [this](State) { ShakeTimer_.ResetTimer(); },
      [this] {
        // The offset is added to the fixed centre, not to the last position, so offsets do not
        // pile up.
        Place(TargetPos_ + (IsFlashingReduced() ? SwayOffset() : JitterOffset()));
        if (!ShakeTimer_.UpdateTimer()) return;
        Place(TargetPos_);
        Finish();
      },
      Machine::Empty);
}

}  // namespace App::scripts::System
