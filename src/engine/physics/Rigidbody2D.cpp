#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : type_(type) {}

Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (body_) body_->setType(type);
}

Vec2 Rigidbody2D::velocity() const { return body_ && body_->body() != nullptr ? body_->velocity() : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->setVelocity(velocity);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_) body_->setFixedRotation(fixed);
}

Vec2 Rigidbody2D::position() const { return body_ ? body_->position() : transform().position().xy(); }

void Rigidbody2D::MovePosition(Vec2 target) {
  if (body_) {
    body_->MovePosition(target);
  } else {
    transform().setPosition(Vec3(target, transform().position().z));
  }
}

PhysicsBody* Rigidbody2D::EnsureBody() {
  if (body_ && body_->body() != nullptr) return body_.get();
  // A body whose world has gone is rebuilt in the running one.
  body_.reset();
  PhysicsWorld* world = Service<PhysicsWorld>::Find();
  if (world == nullptr) {
    Log::Warnf("[Physics] rigidbody on \"{}\" enabled without a physics world; it stays inert", gameObject().name());
    return nullptr;
  }
  body_ = std::make_unique<PhysicsBody>(*world, gameObject(), type_);
  body_->setFixedRotation(fixedRotation_);
  body_->setVelocity(velocity_);
  return body_.get();
}

void Rigidbody2D::OnEnable() {
  if (EnsureBody() == nullptr) return;
  // Colliders enabled before this body existed are static shapes; move them on.
  for (const auto& component : gameObject().components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider != nullptr && collider->host_ != body_.get()) collider->Rebuild();
  }
}

void Rigidbody2D::OnDisable() {
  ReleaseBody();
  // When only this component was switched off, its colliders go on as static
  // shapes; when the object is going away or inactive, they leave with it.
  if (!isActiveAndEnabled()) MoveCollidersToOwnBodies();
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  if (body_->body() != nullptr) velocity_ = body_->velocity();
  body_.reset();
}

void Rigidbody2D::MoveCollidersToOwnBodies() {
  for (const auto& component : gameObject().components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider != nullptr && collider->isActiveAndEnabled()) collider->Attach();
  }
}

}  // namespace engine
