#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle in the object's space; the larger of the object's two scales
// scales its radius.
class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vec2 scale) const override;

 private:
  float radius_;
};

}  // namespace engine
