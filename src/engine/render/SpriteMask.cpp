/*
 * Keeps a mask's size and pivot in world units and works out its rectangle from the object's
 * transform at each request, first in the world, then in view pixels. Enabling and disabling the
 * component maintains the shared list of masks.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/Registry.h"

namespace engine {

const std::vector<SpriteMask*>& SpriteMask::Enabled() { return Registry<SpriteMask>::Enabled(); }

void SpriteMask::OnEnable() { Registry<SpriteMask>::Add(this); }
void SpriteMask::OnDisable() { Registry<SpriteMask>::Remove(this); }

void SpriteMask::FitToSprite(const Sprite& sprite) {
  const AtlasFrame* frame = sprite.info();
  if (frame == nullptr) return;
  const float ppu = sprite.atlas->pixelsPerUnit();
  size_ = {static_cast<float>(frame->rect.w) / ppu, static_cast<float>(frame->rect.h) / ppu};
  pivot_ = frame->pivot;
}

Rect SpriteMask::worldRect() const {
  const Vec2 scale = transform().lossyScale();
  // A negative scale counts as its absolute value, and the pivot is not mirrored.
  const Vec2 size{size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)};
  const Vec2 position = transform().position().xy();
  return {position.x - pivot_.x * size.x, position.y - pivot_.y * size.y, size.x, size.y};
}

IntRect SpriteMask::ViewRect(const WorldView& view) const {
  const Rect world = worldRect();
  // Edges are rounded, not the size, so masks that share an edge meet on the same pixel. The width
  // may vary by one: 0.53 units is 8 pixels at x 0 but 9 at x 0.03.
  const int left = static_cast<int>(std::lround(world.x * kPixelsPerUnit));
  const int bottom = static_cast<int>(std::lround(world.y * kPixelsPerUnit));
  const int right = static_cast<int>(std::lround((world.x + world.w) * kPixelsPerUnit));
  const int top = static_cast<int>(std::lround((world.y + world.h) * kPixelsPerUnit));
  return view.ToView(left, bottom, right - left, top - bottom);
}

}  // namespace engine
