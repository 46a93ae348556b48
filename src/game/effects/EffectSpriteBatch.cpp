/*
 * Turns a batch's sprite list into draw items around its object, working in whole world pixels
 * with y up until the view converts them. Sprites without a usable frame are skipped, and so are
 * unrotated ones outside the view.
 */
#include "game/effects/EffectSpriteBatch.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/WorldView.h"
#include "game/effects/EffectSheet.h"

namespace App::scripts::Effect {
namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void EffectSpriteBatch::FadeFrom(std::size_t first, float weight) {
  // The weight multiplies the present opacity, so fading the same sprites twice by 0.5 leaves a
  // quarter.
  for (std::size_t i = first; i < Sprites_.size(); ++i) Sprites_[i].color.a *= weight;
}

void EffectSpriteBatch::Collect(const engine::WorldView& view, engine::DrawList& out) const {
  if (Sheet_ == nullptr || Sheet_->texture() == nullptr) return;
  const engine::Transform& t = transform();
  const engine::Vec2 position = t.position().xy();
  // The object's position is rounded once for the whole batch, so sprites keep their exact spacing
  // as it moves.
  const int anchorX = Round(position.x * engine::kPixelsPerUnit);
  const int anchorY = Round(position.y * engine::kPixelsPerUnit);
  // Whole turns such as 720 become 0 and take the unrotated path.
  const float rotation = std::fmod(t.rotation(), 360.0f);
  const engine::Color tint = color();
  for (std::size_t i = 0; i < Sprites_.size(); ++i) {
    const EffectSprite& sprite = Sprites_[i];
    if (IndexOf(sprite.frame) >= kEffectFrameCount) continue;
    const SheetFrame& frame = Sheet_->Frame(sprite.frame);
    if (frame.rect.empty()) continue;
    const int left = anchorX + sprite.x - frame.pivotX;
    const int bottom = anchorY + sprite.y - frame.pivotY;

    engine::DrawItem item;
    item.dest = view.ToView(left, bottom, frame.rect.w, frame.rect.h);
    if (rotation != 0.0f) {
      // Every sprite turns about the object itself, so the batch turns as one.
      item.angle = -rotation;  // SDL turns clockwise on screen
      item.pivotX = anchorX - left;
      // This pivot is measured down from the sprite's top edge. With the object at 100, a bottom
      // of 106 and a height of 8, it is 14, which lies below the sprite.
      item.pivotY = bottom + frame.rect.h - anchorY;
    } else if (engine::IntRect::Intersect(item.dest, engine::WorldView::kBounds).empty()) {
      // Only unrotated sprites are dropped here, since dest does not tell where a turned one
      // lands.
      continue;
    }
    item.key = KeyFor(view, static_cast<int>(i));
    item.texture = Sheet_->texture();
    item.source = frame.rect;
    item.r = engine::Color::ToByte(sprite.color.r * tint.r);
    item.g = engine::Color::ToByte(sprite.color.g * tint.g);
    item.b = engine::Color::ToByte(sprite.color.b * tint.b);
    item.a = engine::Color::ToByte(sprite.color.a * tint.a);
    out.Add(item);
  }
}

}  // namespace App::scripts::Effect
