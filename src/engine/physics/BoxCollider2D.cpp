/*
 * Builds the box that Collider2D attaches to a body, and rebuilds it when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/ShapeLimits.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(Vec2 scale) const {
  // Size 2 at scale -3 gives a half width of 3; abs keeps mirrored objects from producing negative
  // extents.
  const float halfWidth = std::max(std::abs(size_.x * scale.x) * 0.5f, kMinShapeExtent);
  const float halfHeight = std::max(std::abs(size_.y * scale.y) * 0.5f, kMinShapeExtent);
  auto box = std::make_unique<b2PolygonShape>();
  // The offset keeps its sign, so mirroring moves the box across.
  box->SetAsBox(halfWidth, halfHeight, box2d::ToB2({offset().x * scale.x, offset().y * scale.y}), 0.0f);
  return box;
}

}  // namespace engine
