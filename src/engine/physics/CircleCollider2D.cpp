/*
 * Builds the circle that Collider2D attaches to a body, and rebuilds it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/ShapeLimits.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(Vec2 scale) const {
  auto circle = std::make_unique<b2CircleShape>();
  // Radius 0.5 at scale (2, -3) gives 0.5 * 3 = 1.5, unless kMinShapeExtent is larger.
  circle->m_radius = std::max(std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y)), kMinShapeExtent);
  circle->m_p = box2d::ToB2({offset().x * scale.x, offset().y * scale.y});
  return circle;
}

}  // namespace engine
