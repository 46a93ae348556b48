#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace App::scripts::Player {

class PlayerBody;

// The player character: a physics body steered by velocity. It turns the
// pad's steering vector into a walking velocity, walks itself to a point for
// events, can be hidden or deleted for good, and passes the start of every
// trigger contact (event zones) to the callback the game mode installs.
//
// The body is the Rigidbody2D and the collider on the player object unless
// they are given.
class PlayerBehaviour : public engine::Component {
 public:
  using TriggerCallback = std::function<void(engine::Collider2D&)>;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Vec3 Position() const;
  // The way the player looks (a unit vector); down without a body.
  engine::Vec2 Facing() const;
  void Setup(TriggerCallback onTrigger) { OnTrigger_ = std::move(onTrigger); }
  // Walks at PlayerManager::Speed along `move` (a zero vector stands still)
  // and faces that way; ignored once the player is deleted.
  // A walk mostly along one axis that is blocked straight on, but would pass
  // a little to one side, slides sideways towards the opening (CornerSlide).
  void Move(engine::Vec2 move);
  // Turns to look along `direction` (as a walk that way would), standing still.
  void Face(engine::Vec2 direction);
  void Stop();
  // Stops, hides the player and ignores all steering from now on.
  void Del();
  void Disappear();
  void Appear();
  // Walks the player to `target` (at 4 units per second) and calls `onEnd`
  // there; the player stands still on the point afterwards.
  void MoveEvent(engine::Vec3 target, std::function<void()> onEnd);

  bool IsDel() const { return _isDel; }
  PlayerBody* Body() const { return Body_; }
  void SetBody(PlayerBody* body) { Body_ = body; }
  void SetRigidbody(engine::Rigidbody2D* rigidbody) { Rigidbody_ = rigidbody; }
  void SetCollider(engine::Collider2D* collider) { Collider_ = collider; }
  const engine::Collider2D* Collider() const { return Collider_; }

  // Events drive an event walk through these directly.
  engine::Vec3 TargetEvent_;
  std::function<void()> OnEndEvent_ = [] {};
  bool isMoveEvent = false;

 private:
  void SetVelocity(engine::Vec2 velocity);
  engine::Vec2 WalkVelocity(engine::Vec2 move) const;
  void StepMoveEvent();

  PlayerBody* Body_ = nullptr;
  engine::Rigidbody2D* Rigidbody_ = nullptr;
  engine::Collider2D* Collider_ = nullptr;
  bool _isDel = false;
  TriggerCallback OnTrigger_ = [](engine::Collider2D&) {};
};

}  // namespace App::scripts::Player
