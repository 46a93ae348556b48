#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerTracker.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class PhysicsBody;

// The running scene's 2D physics: a top-down world without gravity. It is
// installed as the running PhysicsWorld service while it lives and must
// exist before the first collider or rigidbody is enabled.
//
// As a frame participant it steps in BeforeUpdate with the frame's scaled
// time, in fixed steps of kFixedStep (at most kMaxSubSteps per frame; time
// beyond that is dropped), so a frame of any length simulates the same way
// headless and windowed. Around the steps it moves bodies to objects that code
// moved, moves objects after their bodies, and then delivers the trigger
// calls the steps produced. Trigger exits caused by colliders leaving the
// world during the frame are delivered in EndOfFrame.
class PhysicsWorld : public FrameParticipant {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr int kMaxSubSteps = 4;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current() { return Service<PhysicsWorld>::Get(); }

  void BeforeUpdate() override;
  void EndOfFrame() override;
  // Advances the simulation by `seconds` of game time and delivers trigger calls.
  void Step(float seconds);

  // The first collider on `layerName` that the ray from `origin` along
  // `direction` meets within `distance`, triggers included. A ray starting
  // inside such a collider hits it at once (distance 0). Objects moved by
  // code since the last step are hit where they are now.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layerName);

  // Whether `collider`, moved by `shift`, would overlap or touch a solid
  // shape of another body that it collides with, or come closer to one than
  // `clearance`. Box2D keeps resting shapes about 0.015 apart and makes
  // contact below 0.02, so a clearance above that finds every shape a move
  // would meet, and one resting against it as well. False for a collider that
  // is not in the world or is a trigger.
  bool Blocked(const Collider2D& collider, Vec2 shift, float clearance = 0.0f);

  // Whether shapes on these two layers collide and trigger each other.
  void SetLayerCollision(std::string_view a, std::string_view b, bool collide);
  const PhysicsLayers& layers() const { return layers_; }

 private:
  friend class Collider2D;
  friend class PhysicsBody;
  class LayerFilter;
  class TriggerQuery;
  class ClosestHit;
  class OverlapQuery;

  static Collider2D& ColliderOf(b2Fixture& fixture);
  static int LayerOf(b2Fixture& fixture);

  b2World& box2dWorld() { return *world_; }
  std::uint64_t AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddBody(PhysicsBody& body) { bodies_.push_back(&body); }
  void RemoveBody(PhysicsBody& body);

  void SubStep();
  void PushTransforms();
  void ScanTriggers();
  std::optional<RaycastHit2D> HitAtOrigin(Vec2 origin, Vec2 direction, int layer) const;

  PhysicsLayers layers_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> world_;
  TriggerTracker triggers_;
  std::vector<Collider2D*> colliders_;
  std::vector<PhysicsBody*> bodies_;
  std::uint64_t nextColliderId_ = 1;
  double accumulator_ = 0.0;
  ServiceScope<PhysicsWorld> scope_{*this};
};

}  // namespace engine
