/*
 * Keeps a scene object and its Box2D body at the same pose by remembering where both stood at the
 * last sync and copying from whichever side has moved since. PushTransform carries moves made by
 * code into Box2D before stepping, BeginSubStep and EndSubStep wrap a step to play a pending move
 * as a velocity, and PullTransform carries the result back. Once Release has cleared the body
 * pointer, the getters fall back to zero velocity and the object's own position.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

float ParentRotation(const GameObject& object) {
  return object.parent() != nullptr ? object.parent()->transform().rotation() : 0.0f;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, GameObject& object, RigidbodyType2D type)
    : world_(&world), object_(object) {
  b2BodyDef def;
  def.type = ToB2(type);
  def.position = box2d::ToB2(object.transform().position().xy());
  def.angle = box2d::ToRadians(object.transform().rotation());
  body_ = world.box2dWorld().CreateBody(&def);
  // Recording the starting pose makes the first PushTransform see no change. It reads body_, so
  // the body has to exist by now.
  RememberPose();
  world.AddBody(*this);
}

PhysicsBody::~PhysicsBody() {
  // After Release the world takes the Box2D body with it, so nothing is left to detach or destroy.
  if (world_ == nullptr) return;
  while (!riders_.empty()) riders_.back()->Detach();
  world_->RemoveBody(*this);
  world_->box2dWorld().DestroyBody(body_);
}

void PhysicsBody::RemoveRider(Collider2D& collider) { std::erase(riders_, &collider); }

void PhysicsBody::Release() {
  riders_.clear();
  world_ = nullptr;
  body_ = nullptr;
}

void PhysicsBody::setType(RigidbodyType2D type) {
  if (body_ != nullptr) body_->SetType(ToB2(type));
}

void PhysicsBody::setFixedRotation(bool fixed) {
  if (body_ != nullptr) body_->SetFixedRotation(fixed);
}

Vec2 PhysicsBody::velocity() const { return body_ != nullptr ? box2d::FromB2(body_->GetLinearVelocity()) : Vec2{}; }

void PhysicsBody::setVelocity(Vec2 velocity) {
  if (body_ == nullptr) return;
  // A MovePosition in flight owns the velocity until its step is over.
  if (velocityBeforeMove_) {
    // Replacing the saved value lets EndSubStep put the new velocity in force instead of
    // overwriting it with the older one.
    velocityBeforeMove_ = velocity;
    return;
  }
  body_->SetLinearVelocity(box2d::ToB2(velocity));
}

Vec2 PhysicsBody::position() const {
  return body_ != nullptr ? box2d::FromB2(body_->GetPosition()) : object_.transform().position().xy();
}

void PhysicsBody::MovePosition(Vec2 target) { moveTarget_ = target; }

void PhysicsBody::RememberPose() {
  objectPosition_ = object_.transform().position().xy();
  objectRotation_ = object_.transform().rotation();
  bodyPosition_ = box2d::FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

void PhysicsBody::PushTransform() {
  if (body_ == nullptr) return;
  const Transform& transform = object_.transform();
  const Vec2 position = transform.position().xy();
  const float rotation = transform.rotation();
  if (position == objectPosition_ && rotation == objectRotation_) return;
  body_->SetTransform(box2d::ToB2(position), box2d::ToRadians(rotation));
  RememberPose();
}

void PhysicsBody::BeginSubStep(float stepSeconds) {
  if (body_ == nullptr || !moveTarget_) return;
  const Vec2 target = *moveTarget_;
  // The target is used up here, so when a frame runs several sub-steps only the first carries the
  // move.
  moveTarget_.reset();
  // Box2D ignores velocities set on static bodies, so these are placed directly; PullTransform
  // then sees the changed position and moves the object.
  if (body_->GetType() == b2_staticBody) {
    body_->SetTransform(box2d::ToB2(target), body_->GetAngle());
    return;
  }
  velocityBeforeMove_ = velocity();
  // With a step of 1/60 s, a target 0.5 units away needs 30 units per second.
  body_->SetLinearVelocity(box2d::ToB2((target - position()) / stepSeconds));
}

void PhysicsBody::EndSubStep() {
  if (!velocityBeforeMove_) return;
  const Vec2 restored = *velocityBeforeMove_;
  velocityBeforeMove_.reset();
  body_->SetLinearVelocity(box2d::ToB2(restored));
}

void PhysicsBody::PullTransform() {
  // A body that did not move leaves the object alone, so objects under a
  // parent never drift through repeated world/local conversions.
  if (body_ == nullptr || (position() == bodyPosition_ && body_->GetAngle() == bodyAngle_)) return;
  Transform& transform = object_.transform();
  const Vec3 current = transform.position();
  transform.setPosition(Vec3(position(), current.z));
  if (body_->GetAngle() != bodyAngle_) {
    // Box2D angles are world angles: a body at 90 degrees under a parent at 30 gives a local
    // rotation of 60.
    transform.setLocalRotation(box2d::ToDegrees(body_->GetAngle()) - ParentRotation(object_));
  }
  // Without this the next PushTransform would take the pose just written for a move made by code
  // and teleport the body.
  RememberPose();
}

}  // namespace engine
