#include "game/scene/YSort.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/WorldDrawable.h"

namespace App::scripts::System {

int YSort::OrderAt(float worldY) { return -static_cast<int>(std::lround(worldY * engine::kPixelsPerUnit)); }

void YSort::Awake() {
  _Drawable = gameObject().GetComponent<engine::WorldDrawable>();
  Apply();
}

void YSort::LateUpdate() { Apply(); }

void YSort::Follow(const engine::Transform* source, int behind) {
  _Source = source;
  _Behind = behind;
}

void YSort::Apply() {
  if (_Drawable == nullptr) return;
  const engine::Transform& from = _Source != nullptr ? *_Source : transform();
  _Drawable->setSortingOrder(OrderAt(from.position().y) - _Behind);
}

}  // namespace App::scripts::System
