/*
 * Converts between an object's local space and world space by walking up the chain of parents.
 * Nothing is cached: each query recurses to the root, so a moved parent shows at once and cost
 * grows with depth.
 */
#include "engine/core/Transform.h"

#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

const Transform* Transform::parentTransform() const {
  const GameObject* parent = owner_.parent();
  return parent != nullptr ? &parent->transform() : nullptr;
}

// Scales, rotates, then translates at each level. With scale 2, rotation 90 and position (5, 0),
// local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
  const Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  const Vec2 inParent = Rotate(scaled, localRotation_) + localPosition_.xy();
  const Transform* parent = parentTransform();
  return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, outermost parent first. An axis scaled to zero has no inverse and
// yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Transform* parent = parentTransform();
  const Vec2 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  const Vec2 unrotated = Rotate(inParent - localPosition_.xy(), -localRotation_);
  return {localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
          localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f};
}

Vec3 Transform::position() const {
  const Transform* parent = parentTransform();
  if (parent == nullptr) return localPosition_;
  // Depth only adds up along the chain; scale and rotation leave it alone.
  return Vec3(parent->TransformPoint(localPosition_.xy()), parent->position().z + localPosition_.z);
}

void Transform::setPosition(Vec3 world) {
  const Transform* parent = parentTransform();
  if (parent == nullptr) {
    localPosition_ = world;
    return;
  }
  localPosition_ = Vec3(parent->InverseTransformPoint(world.xy()), world.z - parent->position().z);
}

Vec2 Transform::lossyScale() const {
  const Transform* parent = parentTransform();
  if (parent == nullptr) return localScale_;
  const Vec2 p = parent->lossyScale();
  // Multiplied per axis without regard to rotation, so it is inexact for a rotated child of an
  // unevenly scaled parent.
  return {p.x * localScale_.x, p.y * localScale_.y};
}

float Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent != nullptr ? parent->rotation() + localRotation_ : localRotation_;
}

}  // namespace engine
