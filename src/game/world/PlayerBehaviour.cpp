/*
 * Moves the player by setting the rigidbody's velocity and passes the same direction to the body
 * for its look. Move serves ordinary walking, with WalkVelocity bending a blocked walk towards a
 * nearby opening; MoveEvent starts a scripted walk that Update carries on until it arrives and
 * calls back. After Del, the calls Move, Face and Stop do nothing.
 */
#include "game/world/PlayerBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/CornerSlide.h"
#include "game/world/PlayerBody.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::Player {
namespace {

constexpr float kEventWalkFactor = 0.8f;
// Arrival margin in frames of walking, so the last step never overshoots.
constexpr float kArrivalFrames = 1.5f;

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void PlayerBehaviour::Awake() {
  // Only parts not yet set are looked up. Each may still be null afterwards, which is why the
  // other methods test them before use.
  if (Rigidbody_ == nullptr) Rigidbody_ = gameObject().GetComponent<engine::Rigidbody2D>();
  if (Collider_ == nullptr) Collider_ = gameObject().GetComponent<engine::Collider2D>();
  if (Body_ == nullptr) Body_ = gameObject().GetComponentInChildren<PlayerBody>(true);
}

void PlayerBehaviour::Start() {
  // Face down, at idle speed.
  if (Body_ == nullptr) return;
  Body_->Move({0.0f, -1.0f});
  Body_->Move({0.0f, 0.0f});
}

void PlayerBehaviour::Update() {
  if (isMoveEvent) StepMoveEvent();
}

void PlayerBehaviour::OnTriggerEnter2D(engine::Collider2D& other) {
  // Calling a copy keeps the running handler alive when it replaces OnTrigger_.
  const auto onTrigger = OnTrigger_;  // the handler may install another one
  onTrigger(other);
}

engine::Vec3 PlayerBehaviour::Position() const { return transform().position(); }

engine::Vec2 PlayerBehaviour::Facing() const {
  return Body_ != nullptr ? Body_->LookDirection() : engine::Vec2{0.0f, -1.0f};
}

void PlayerBehaviour::SetVelocity(engine::Vec2 velocity) {
  if (Rigidbody_ != nullptr) Rigidbody_->setVelocity(velocity);
}

void PlayerBehaviour::Move(engine::Vec2 move) {
  if (_isDel) return;
  SetVelocity(WalkVelocity(move));
  if (Body_ != nullptr) Body_->Move(move);
}

engine::Vec2 PlayerBehaviour::WalkVelocity(engine::Vec2 move) const {
  const engine::Vec2 straight = move.Normalized() * PlayerManager::Speed;
  if (Collider_ == nullptr || !Collider_->isSimulated()) return straight;
  const std::optional<engine::Vec2> slide = CornerSlide(*Collider_, move);
  if (!slide) return straight;
  // At walking speed, but no further than the opening in one step.
  const float distance = slide->Length();
  // With a slide of 0.125 and, say, a step of 0.02 seconds, the cap is 6.25 units per second;
  // anything faster would carry the body past the opening. The distance is never zero, as
  // CornerSlide returns shifts of at least a pixel.
  const float speed = std::min(PlayerManager::Speed, distance / engine::PhysicsWorld::kFixedStep);
  return *slide * (speed / distance);
}

void PlayerBehaviour::Face(engine::Vec2 direction) {
  if (_isDel || Body_ == nullptr) return;
  Body_->Move(direction);
  Body_->Move({});
}

void PlayerBehaviour::Stop() {
  if (_isDel) return;
  SetVelocity({});
}

void PlayerBehaviour::Del() {
  SetVelocity({});
  // Appear does not clear this, so unlike Disappear, Del leaves the player without control even if
  // the object is made active again.
  _isDel = true;
  gameObject().SetActive(false);
}

void PlayerBehaviour::Disappear() {
  SetVelocity({});
  gameObject().SetActive(false);
}

void PlayerBehaviour::Appear() {
  SetVelocity({});
  gameObject().SetActive(true);
}

void PlayerBehaviour::MoveEvent(engine::Vec3 target, std::function<void()> onEnd) {
  // A call during a running walk replaces its target and callback; the earlier callback is then
  // not called.
  TargetEvent_ = target;
  OnEndEvent_ = std::move(onEnd);
  isMoveEvent = true;
}

void PlayerBehaviour::StepMoveEvent() {
  const engine::Vec3 d = TargetEvent_ - Position();
  const float distance = Length(d);
  // Already on the target there is no direction, and the test avoids a division by zero.
  const engine::Vec3 unit = distance > 0.0f ? d * (1.0f / distance) : engine::Vec3{};
  SetVelocity(engine::Vec2(unit.x, unit.y) * (PlayerManager::Speed * kEventWalkFactor));
  if (Body_ != nullptr) Body_->Move({d.x, d.y});
  // At a Speed of 4 and 60 frames per second the margin is 0.1 units, while an event step covers
  // about 0.053, so the walk ends before it can pass the point.
  if (distance >= PlayerManager::Speed * engine::Time::deltaTime() * kArrivalFrames) return;
  transform().setPosition(TargetEvent_);
  // Standing on the point: no drift while the event takes its next step.
  SetVelocity({});
  // Cleared before the callback, so that a MoveEvent made from inside it stays set. The copy below
  // keeps the running callback alive when that call replaces OnEndEvent_.
  isMoveEvent = false;
  const auto onEnd = OnEndEvent_;
  onEnd();
}

}  // namespace App::scripts::Player
