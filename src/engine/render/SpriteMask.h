#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/IntRect.h"
#include "engine/render/WorldView.h"

namespace engine {

struct Sprite;

// A rectangle in the world that sprites with a mask interaction are clipped
// to: VisibleInsideMask sprites show only inside some enabled mask,
// VisibleOutsideMask sprites only outside all of them. The rectangle is
// `size` world units placed by `pivot` (0..1, y from the bottom) at the
// object's position and scaled by the object's scale, so scaling the object
// vertically from 0 to 1 reveals a sprite from the pivot's edge: pivot y 0
// reveals bottom-up, pivot y 1 top-down.
class SpriteMask : public Component {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 worldUnits) { size_ = worldUnits; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot) { pivot_ = pivot; }
  // Takes the size and pivot of a sprite's frame, to cover it exactly.
  void FitToSprite(const Sprite& sprite);

  // The mask in world units: x, y = lower-left corner.
  Rect worldRect() const;
  IntRect ViewRect(const WorldView& view) const;

  static const std::vector<SpriteMask*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 size_{1.0f, 1.0f};
  Vec2 pivot_{0.5f, 0.0f};
};

}  // namespace engine
