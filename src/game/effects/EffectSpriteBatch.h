#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldDrawable.h"
#include "game/effects/EffectArt.h"

namespace App::scripts::Effect {

class EffectSheet;

// One sprite of an effect: a frame of the effects' sheet whose pivot pixel
// sits `x`, `y` world pixels from the batch's object (y up), tinted by `color`.
struct EffectSprite {
  EffectFrame frame = EffectFrame::Sparkle0;
  int x = 0;
  int y = 0;
  engine::Color color = engine::Color::White();
};

// The sprites an effect shows, drawn into the world view around its object
// pixel for pixel, so a burst of sparkles needs no scene object per sparkle.
// The object's rotation turns the whole batch about the object; its scale
// does not apply. The batch's colour tints every sprite.
class EffectSpriteBatch : public engine::WorldDrawable {
 public:
  void SetSheet(std::shared_ptr<const EffectSheet> sheet) { Sheet_ = std::move(sheet); }

  void Clear() { Sprites_.clear(); }
  void Add(const EffectSprite& sprite) { Sprites_.push_back(sprite); }
  // Scales the opacity of the sprites from index `first` on.
  void FadeFrom(std::size_t first, float weight);
  std::span<const EffectSprite> Sprites() const { return Sprites_; }

  void Collect(const engine::WorldView& view, engine::DrawList& out) const override;

 private:
  std::shared_ptr<const EffectSheet> Sheet_;
  std::vector<EffectSprite> Sprites_;
};

}  // namespace App::scripts::Effect
