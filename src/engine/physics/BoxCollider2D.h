#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's space (turning with the object).
class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size_(size) {}

  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vec2 scale) const override;

 private:
  Vec2 size_;
};

}  // namespace engine
