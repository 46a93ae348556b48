#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

// A collision shape of a scene object. It rides on the object's Rigidbody2D
// when it has an enabled one, and is a static shape of its own otherwise.
// The shape exists in the physics world exactly while the collider is active
// and enabled: disabling it, or deactivating its object, removes it at once
// (no contacts, no ray hits) and ends its trigger contacts.
//
// Needs a running PhysicsWorld when it is first enabled.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // The enabled Rigidbody2D carrying this shape, or nullptr for a static one.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the shape is in the physics world right now.
  bool isSimulated() const { return fixture_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape in body space for the object's current scale, offset applied.
  virtual std::unique_ptr<b2Shape> MakeShape(Vec2 scale) const = 0;
  // Rebuilds the shape after one of its settings changed.
  void Rebuild();

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class TriggerTracker;

  void Attach();
  // Ending the contacts sends their exits; a rebuild keeps them, since the
  // same collider goes on touching the same things.
  enum class Contacts { End, Keep };
  void Detach(Contacts contacts = Contacts::End);
  void ReleaseWorld();
  // Brings layer and scale changes made by code into the physics world.
  void Refresh();

  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  PhysicsBody* host_ = nullptr;
  std::unique_ptr<PhysicsBody> ownBody_;
  std::uint64_t id_ = 0;
  int layerIndex_ = 0;
  std::string layerName_;
  Vec2 builtScale_;
  Vec2 offset_;
  bool isTrigger_ = false;
};

}  // namespace engine
