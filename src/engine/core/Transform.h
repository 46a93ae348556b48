#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position (with depth in z), scale and rotation about the screen axis,
// relative to the parent object. World values compose the parents' ones.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }
  // Degrees, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec2 lossyScale() const;
  float rotation() const;

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  GameObject& gameObject() const { return owner_; }

 private:
  const Transform* parentTransform() const;

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;
};

}  // namespace engine
