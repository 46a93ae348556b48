/*
 * Manages the Box2D fixture behind a collider, from enabling to destruction. Attach puts it on the
 * rigidbody's body, or on a static body the collider owns when there is none to use, and Detach
 * undoes that. A non-null fixture_ means attached, with host_ and world_ set as well. Changes to
 * shape, offset, trigger flag or scale go through Rebuild, which does nothing while detached, as
 * the next Attach reads the current values.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Null when no world was ever found or ReleaseWorld has run; there is nothing to undo then.
  if (world_ == nullptr) return;
  Detach();
  world_->RemoveCollider(*this);
}

void Collider2D::setOffset(Vec2 offset) {
  offset_ = offset;
  Rebuild();
}

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  Rigidbody2D* rigidbody = gameObject().GetComponent<Rigidbody2D>();
  return rigidbody != nullptr && rigidbody->carriesColliders() ? rigidbody : nullptr;
}

void Collider2D::OnEnable() {
  // A found world and its id_ are kept for later enables; after a failed search the next enable
  // tries again.
  if (world_ == nullptr) {
    world_ = Service<PhysicsWorld>::Find();
    if (world_ == nullptr) {
      Log::Warnf("[Physics] collider on \"{}\" enabled without a physics world; it stays inert", gameObject().name());
      return;
    }
    id_ = world_->AddCollider(*this);
  }
  Attach();
}

void Collider2D::OnDisable() { Detach(); }

void Collider2D::Rebuild() {
  if (fixture_ == nullptr) return;
  // Keep leaves the trigger records alone, since the collider comes straight back with a new
  // fixture.
  Detach(Contacts::Keep);
  Attach();
}

void Collider2D::Attach() {
  if (world_ == nullptr || fixture_ != nullptr) return;
  Rigidbody2D* rigidbody = attachedRigidbody();
  host_ = rigidbody != nullptr ? rigidbody->EnsureBody() : nullptr;
  if (host_ == nullptr) {
    ownBody_ = std::make_unique<PhysicsBody>(*world_, gameObject(), RigidbodyType2D::Static);
    host_ = ownBody_.get();
  }
  // Layer and scale are noted as built, so Refresh can tell when they differ.
  layerName_ = gameObject().layer();
  layerIndex_ = world_->layers_.IndexOf(layerName_);
  builtScale_ = transform().lossyScale();
  // Box2D clones the shape in CreateFixture, so this one may go at the end of the function.
  const std::unique_ptr<b2Shape> shape = MakeShape(builtScale_);
  b2FixtureDef def;
  def.shape = shape.get();
  def.isSensor = isTrigger_;
  // Top-down movers slide along walls instead of sticking to them.
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.density = 1.0f;
  // Leads from the fixture back to this collider, which must keep its address while attached.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixture_ = host_->body()->CreateFixture(&def);
  host_->AddRider(*this);
}

void Collider2D::Detach(Contacts contacts) {
  if (fixture_ == nullptr) return;
  if (contacts == Contacts::End) world_->triggers_.Drop(*this);
  host_->body()->DestroyFixture(fixture_);
  host_->RemoveRider(*this);
  fixture_ = nullptr;
  host_ = nullptr;
  // host_ may have pointed at ownBody_, so that body goes last, after its fixture and rider.
  ownBody_.reset();
}

void Collider2D::ReleaseWorld() {
  if (ownBody_) ownBody_->Release();
  ownBody_.reset();
  // The fixture is forgotten, not destroyed, and with world_ null the destructor later returns
  // early.
  fixture_ = nullptr;
  host_ = nullptr;
  world_ = nullptr;
}

void Collider2D::Refresh() {
  if (fixture_ == nullptr) return;
  // Scale is baked into the shape and needs a new fixture. A layer change only needs the contacts
  // filtered again.
  if (transform().lossyScale() != builtScale_) {
    Rebuild();
    return;
  }
  if (gameObject().layer() != layerName_) {
    layerName_ = gameObject().layer();
    layerIndex_ = world_->layers_.IndexOf(layerName_);
    fixture_->Refilter();
  }
}

}  // namespace engine
