#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidbodyType2D.h"

namespace engine {

class PhysicsBody;

// Makes its object a moving body of the physics world, driven by velocity.
// The object's colliders ride on it while it is active and enabled; the
// object's transform follows the body after every physics step, and moving
// the transform by code teleports the body. Settings made before the body
// exists are applied when it is made.
//
// Needs a running PhysicsWorld when it is first enabled.
class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);
  Vec2 position() const;
  // Arrives at `target` during the next physics step (sweeping, not teleporting).
  void MovePosition(Vec2 target);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;

  bool carriesColliders() const { return body_ != nullptr || isActiveAndEnabled(); }
  // nullptr without a running physics world.
  PhysicsBody* EnsureBody();
  void ReleaseBody();
  void MoveCollidersToOwnBodies();

  std::unique_ptr<PhysicsBody> body_;
  RigidbodyType2D type_;
  Vec2 velocity_;
  bool fixedRotation_ = false;
};

}  // namespace engine
