/*
 * Steps a Box2D world in fixed slices and answers ray and overlap queries against it. Step banks
 * the frame's time, pushes object poses into the bodies, runs the sub-steps, pulls poses back and
 * dispatches the trigger calls gathered by the scan after each sub-step. Raycast and Blocked push
 * transforms first as well, so they see objects where code left them. The nested callback classes
 * choose fixtures by layer, read from the collider behind each fixture's user data.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Frame times that are a float's rounding short of a whole step still make one.
constexpr double kStepTolerance = 1e-6;

bool BothStatic(const b2Fixture& a, const b2Fixture& b) {
  return a.GetBody()->GetType() == b2_staticBody && b.GetBody()->GetType() == b2_staticBody;
}

}  // namespace

// Solid shapes meet when their layers collide; trigger shapes never push
// anything, and their overlaps are found by the trigger scan instead.
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return world_.layers_.Collides(LayerOf(*a), LayerOf(*b));
  }

 private:
  const PhysicsWorld& world_;
};

// Every shape overlapping one trigger shape.
class PhysicsWorld::TriggerQuery final : public b2QueryCallback {
 public:
  TriggerQuery(b2Fixture& trigger, const PhysicsLayers& layers, TriggerTracker& tracker, int triggerLayer)
      : trigger_(trigger), layers_(layers), tracker_(tracker), triggerLayer_(triggerLayer) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D& other = ColliderOf(*fixture);
    // Returning true only means "go on with the query". Shapes on the trigger's own body are
    // skipped, and so are pairs of static bodies.
    if (fixture->GetBody() == trigger_.GetBody() || BothStatic(trigger_, *fixture)) return true;
    if (!layers_.Collides(triggerLayer_, LayerOf(*fixture))) return true;
    // The query matches bounding boxes only, so the exact shapes are tested here: a shape can
    // reach into the corner of a circle's box without touching the circle.
    if (b2TestOverlap(trigger_.GetShape(), 0, fixture->GetShape(), 0, trigger_.GetBody()->GetTransform(),
                      fixture->GetBody()->GetTransform())) {
      tracker_.Report(ColliderOf(trigger_), other);
    }
    return true;
  }

 private:
  b2Fixture& trigger_;
  const PhysicsLayers& layers_;
  TriggerTracker& tracker_;
  int triggerLayer_;
};

Collider2D& PhysicsWorld::ColliderOf(b2Fixture& fixture) {
  // Relies on each fixture's user data holding the address of its Collider2D, which has to outlive
  // the fixture.
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

int PhysicsWorld::LayerOf(b2Fixture& fixture) { return ColliderOf(fixture).layerIndex_; }

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerFilter>(*this)), world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  // Box2D keeps just the raw pointer. filter_ is declared before world_, so it is destroyed after
  // the world that uses it.
  world_->SetContactFilter(filter_.get());
  // Few bodies, and static shapes moved by code must wake what rests on them.
  world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Bodies first: colliders own some of them and must find them released.
  for (PhysicsBody* body : bodies_) body->Release();
  for (Collider2D* collider : colliders_) collider->ReleaseWorld();
}

std::uint64_t PhysicsWorld::AddCollider(Collider2D& collider) {
  colliders_.push_back(&collider);
  // Ids count up from 1 in the order colliders are added, which is what HitAtOrigin compares to
  // settle ties.
  return nextColliderId_++;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  std::erase(colliders_, &collider);
  triggers_.Forget(collider);
}

void PhysicsWorld::RemoveBody(PhysicsBody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::BeforeUpdate() { Step(Time::deltaTime()); }

void PhysicsWorld::EndOfFrame() { triggers_.Dispatch(); }

void PhysicsWorld::Step(float seconds) {
  // A negative frame time counts as zero, so the accumulator is never wound back by it.
  accumulator_ += std::max(0.0f, seconds);
  PushTransforms();
  int steps = 0;
  // Starting from an empty accumulator, a 0.04 s frame runs two steps and leaves about 0.0067 s
  // for the next frame. A 0.11 s frame runs the four allowed, and of the 0.0433 s left over the
  // fmod below keeps about 0.01 s.
  while (accumulator_ + kStepTolerance >= kFixedStep && steps < kMaxSubSteps) {
    SubStep();
    accumulator_ -= kFixedStep;
    ++steps;
  }
  // A stall longer than the sub-steps allow is dropped rather than caught up.
  if (accumulator_ >= kFixedStep) accumulator_ = std::fmod(accumulator_, static_cast<double>(kFixedStep));
  if (steps > 0) {
    for (PhysicsBody* body : bodies_) body->PullTransform();
  }
  // Dispatching comes last, so the code it calls finds the objects already at their new poses and
  // no loop over bodies_ is under way here.
  triggers_.Dispatch();
}

void PhysicsWorld::SubStep() {
  for (PhysicsBody* body : bodies_) body->BeginSubStep(kFixedStep);
  world_->Step(kFixedStep, kVelocityIterations, kPositionIterations);
  for (PhysicsBody* body : bodies_) body->EndSubStep();
  // Scanning after every sub-step lets the tracker see an overlap that lasts for only one of
  // several steps in a frame.
  ScanTriggers();
}

void PhysicsWorld::PushTransforms() {
  // Refreshing may rebuild shapes, which adds and removes bodies: do it first.
  for (Collider2D* collider : colliders_) collider->Refresh();
  for (PhysicsBody* body : bodies_) body->PushTransform();
}

void PhysicsWorld::ScanTriggers() {
  triggers_.BeginScan();
  for (Collider2D* collider : colliders_) {
    if (collider->fixture_ == nullptr || !collider->isTrigger_) continue;
    b2Fixture& trigger = *collider->fixture_;
    b2AABB bounds;
    trigger.GetShape()->ComputeAABB(&bounds, trigger.GetBody()->GetTransform(), 0);
    TriggerQuery query(trigger, layers_, triggers_, collider->layerIndex_);
    world_->QueryAABB(&query, bounds);
  }
  triggers_.EndScan();
}

// The nearest shape on one layer along a ray.
class PhysicsWorld::ClosestHit final : public b2RayCastCallback {
 public:
  ClosestHit(int layer, float distance) : layer_(layer), distance_(distance) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // Returning -1 makes Box2D ignore this fixture and carry on. The layer must be the same one;
    // the collision matrix plays no part.
    if (LayerOf(*fixture) != layer_) return -1.0f;
    hit_ = RaycastHit2D{box2d::FromB2(point), box2d::FromB2(normal), fraction * distance_, &ColliderOf(*fixture)};
    // Returning the fraction clips the ray there, so later reports can only be nearer and the last
    // one stored is the closest. With distance 10, a hit at 0.6 is stored as 6, and one at 0.25
    // then replaces it with 2.5.
    return fraction;
  }
  const std::optional<RaycastHit2D>& hit() const { return hit_; }

 private:
  int layer_;
  float distance_;
  std::optional<RaycastHit2D> hit_;
};

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  std::string_view layerName) {
  const std::optional<int> layer = layers_.Find(layerName);
  // Find does not register an unknown layer, so such a name simply hits nothing. The negated
  // comparison also turns away a NaN distance, and a zero direction could not be normalized.
  if (!layer || !(distance > 0.0f) || direction.SquaredLength() == 0.0f) return std::nullopt;
  PushTransforms();
  const Vec2 unit = direction.Normalized();
  // Box2D's ray cast does not report a shape that contains the ray's start, so that case is tested
  // separately first.
  if (auto inside = HitAtOrigin(origin, unit, *layer)) return inside;
  const Vec2 end = origin + unit * distance;
  // Far from the world's origin a tiny distance can vanish in float rounding, leaving a ray of no
  // length, which Box2D's ray cast does not accept.
  if (end == origin) return std::nullopt;
  ClosestHit closest(*layer, distance);
  world_->RayCast(&closest, box2d::ToB2(origin), box2d::ToB2(end));
  return closest.hit();
}

std::optional<RaycastHit2D> PhysicsWorld::HitAtOrigin(Vec2 origin, Vec2 direction, int layer) const {
  // The first collider made wins, so the answer does not depend on tree order.
  Collider2D* best = nullptr;
  for (Collider2D* collider : colliders_) {
    if (collider->fixture_ == nullptr || collider->layerIndex_ != layer) continue;
    if (!collider->fixture_->TestPoint(box2d::ToB2(origin))) continue;
    if (best == nullptr || collider->id_ < best->id_) best = collider;
  }
  if (best == nullptr) return std::nullopt;
  return RaycastHit2D{origin, direction * -1.0f, 0.0f, best};
}

// Solid shapes of other bodies that a moved shape would reach, or come within
// a clearance of.
class PhysicsWorld::OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(const b2Fixture& moved, const b2Transform& at, float clearance, const PhysicsLayers& layers, int layer)
      : moved_(moved), at_(at), layers_(layers), layer_(layer) {
    proxy_.Set(moved.GetShape(), 0);
    // The clearance is added to the moved shape's radius, so coming too close reads as touching. A
    // circle of radius 0.5 with clearance 0.05 gets 0.55: a box face 0.53 from its centre blocks
    // it, one at 0.6 does not.
    proxy_.m_radius = RoundRadius(*moved.GetShape()) + std::max(clearance, 0.0f);
  }

  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody() == moved_.GetBody() || fixture->IsSensor()) return true;
    if (!layers_.Collides(layer_, LayerOf(*fixture))) return true;
    b2DistanceInput input;
    input.proxyA = proxy_;
    input.proxyB.Set(fixture->GetShape(), 0);
    input.proxyB.m_radius = RoundRadius(*fixture->GetShape());
    input.transformA = at_;
    input.transformB = fixture->GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; the count has to be set because the struct
    // does not initialise it.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    blocked_ = output.distance <= 0.0f;
    // The first blocking shape ends the query, so a later fixture cannot overwrite the result.
    return !blocked_;
  }
  bool blocked() const { return blocked_; }

 private:
  // A circle's radius is its size; a polygon's is only Box2D's contact skin.
  static float RoundRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
  }

  const b2Fixture& moved_;
  b2Transform at_;
  const PhysicsLayers& layers_;
  int layer_;
  b2DistanceProxy proxy_;
  bool blocked_ = false;
};

bool PhysicsWorld::Blocked(const Collider2D& collider, Vec2 shift, float clearance) {
  PushTransforms();
  // Read the fixture only after PushTransforms, since refreshing a collider may rebuild its shape.
  const b2Fixture* fixture = collider.fixture_;
  if (fixture == nullptr || fixture->IsSensor()) return false;
  b2Transform at = fixture->GetBody()->GetTransform();
  // This shifts a copy of the transform; the body itself stays where it is.
  at.p += box2d::ToB2(shift);
  b2AABB bounds;
  fixture->GetShape()->ComputeAABB(&bounds, at, 0);
  const float margin = std::max(clearance, 0.0f);
  // The search box grows by the clearance too, or shapes within the clearance but outside the
  // moved shape's bounds might not be offered to OverlapQuery.
  bounds.lowerBound -= b2Vec2(margin, margin);
  bounds.upperBound += b2Vec2(margin, margin);
  OverlapQuery query(*fixture, at, clearance, layers_, collider.layerIndex_);
  world_->QueryAABB(&query, bounds);
  return query.blocked();
}

void PhysicsWorld::SetLayerCollision(std::string_view a, std::string_view b, bool collide) {
  layers_.SetCollision(a, b, collide);
  for (Collider2D* collider : colliders_) {
    // Box2D remembers filter decisions for existing contacts, so each fixture must be refiltered
    // for the changed matrix to reach shapes that already touch.
    if (collider->fixture_ != nullptr) collider->fixture_->Refilter();
  }
}

}  // namespace engine
