/*
 * Turns world height into a sorting order; Awake finds the drawable and applies it once,
 * LateUpdate applies it again after movement.
 */
#include "game/scene/YSort.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/WorldDrawable.h"

namespace App::scripts::System {

// The minus sign brings lower objects forward: at 16 pixels per unit, y 1.5 would give -24 and y 1
// gives -16.
int YSort::OrderAt(float worldY) { return -static_cast<int>(std::lround(worldY * engine::kPixelsPerUnit)); }

void YSort::Awake() {
  Drawable_ = gameObject().GetComponent<engine::WorldDrawable>();
  Apply();
}

void YSort::LateUpdate() { Apply(); }

void YSort::Follow(const engine::Transform* source, int behind) {
  // Only the pointer is kept, so the source must outlive its use here; null goes back to this
  // object's own transform.
  Source_ = source;
  Behind_ = behind;
}

void YSort::Apply() {
  if (Drawable_ == nullptr) return;
  const engine::Transform& from = Source_ != nullptr ? *Source_ : transform();
  Drawable_->setSortingOrder(OrderAt(from.position().y) - Behind_);
}

}  // namespace App::scripts::System
