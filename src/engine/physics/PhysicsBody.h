#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace engine {

class Collider2D;
class GameObject;
class PhysicsWorld;

// A Box2D body that follows a scene object both ways: when code moves or
// turns the object, the body is placed there before the next step; after a
// step, a moving body places the object.
class PhysicsBody {
 public:
  PhysicsBody(PhysicsWorld& world, GameObject& object, RigidbodyType2D type);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  b2Body* body() const { return body_; }
  GameObject& object() const { return object_; }

  void setType(RigidbodyType2D type);
  void setFixedRotation(bool fixed);
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  Vec2 position() const;
  // Arrives at `target` during the next step, as if moved by velocity, so
  // the bodies in the way are pushed instead of overlapped.
  void MovePosition(Vec2 target);

  // Frame steps, called by the world.
  void PushTransform();
  void BeginSubStep(float stepSeconds);
  void EndSubStep();
  void PullTransform();

  // The world is going away and takes the Box2D body with it.
  void Release();

  // Colliders whose shapes sit on this body; they are taken off first when
  // the body goes.
  void AddRider(Collider2D& collider) { riders_.push_back(&collider); }
  void RemoveRider(Collider2D& collider);

 private:
  void RememberPose();

  PhysicsWorld* world_;
  GameObject& object_;
  b2Body* body_ = nullptr;
  // The object's and the body's pose as of the last synchronisation.
  Vec2 objectPosition_;
  float objectRotation_ = 0.0f;
  Vec2 bodyPosition_;
  float bodyAngle_ = 0.0f;
  std::vector<Collider2D*> riders_;
  std::optional<Vec2> moveTarget_;
  std::optional<Vec2> velocityBeforeMove_;
};

}  // namespace engine
