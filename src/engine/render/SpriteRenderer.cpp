/*
 * Turns a sprite and its object's transform into one DrawItem. Collect works in whole view pixels
 * with y pointing up, finds the size, places the pivot, and lets the WorldView convert the result.
 * The setters keep the chosen atlas apart from the shown sprite, so frames can still be picked
 * after a placeholder was shown.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void SpriteRenderer::setSprite(const Sprite& sprite) {
  // Assigning a shared_ptr updates reference counts, so it is skipped while the atlas stays the
  // same.
  if (sprite.atlas != sprite_.atlas) sprite_.atlas = sprite.atlas;
  sprite_.frame = sprite.frame;
  if (sprite.atlas != atlas_) atlas_ = sprite.atlas;
}

void SpriteRenderer::setFrame(FrameId frame) {
  if (atlas_ == nullptr || frame < 0 || static_cast<std::size_t>(frame) >= atlas_->frameCount()) return;
  if (sprite_.atlas != atlas_) sprite_.atlas = atlas_;
  sprite_.frame = frame;
}

bool SpriteRenderer::setFrame(std::string_view name) {
  if (atlas_ == nullptr) return false;
  sprite_ = atlas_->sprite(name);
  return atlas_->FindFrame(name) != kNoFrame;
}

void SpriteRenderer::Collect(const WorldView& view, DrawList& out) const {
  const AtlasFrame* frame = sprite_.info();
  if (frame == nullptr) return;
  const Transform& t = transform();
  const Vec2 scale = t.lossyScale();
  // A negative scale mirrors too, so together with the flip flag it cancels out.
  const bool flipX = flipX_ != (scale.x < 0.0f);
  const bool flipY = flipY_ != (scale.y < 0.0f);
  // View pixels per atlas pixel: at 32 pixels per unit this is 0.5, and a frame 24 wide covers 12.
  const float pixels = kPixelsPerUnit / sprite_.atlas->pixelsPerUnit();
  const int width = Round(static_cast<float>(frame->rect.w) * pixels * std::fabs(scale.x));
  const int height = Round(static_cast<float>(frame->rect.h) * pixels * std::fabs(scale.y));
  if (width <= 0 || height <= 0) return;

  // The pivot lands on a whole pixel, so a sprite never changes size as it moves.
  const Vec2 position = t.position().xy();
  const int anchorX = Round(position.x * kPixelsPerUnit);
  const int anchorY = Round(position.y * kPixelsPerUnit);
  // Mirroring moves the pivot to the other side: 0.25 becomes 0.75.
  const float pivotX = flipX ? 1.0f - frame->pivot.x : frame->pivot.x;
  const float pivotY = flipY ? 1.0f - frame->pivot.y : frame->pivot.y;
  const int left = anchorX - Round(pivotX * static_cast<float>(width));
  const int bottom = anchorY - Round(pivotY * static_cast<float>(height));

  DrawItem item;
  item.dest = view.ToView(left, bottom, width, height);
  const float rotation = std::fmod(t.rotation(), 360.0f);
  if (rotation != 0.0f) {
    item.angle = -rotation;  // SDL turns clockwise on screen
    item.pivotX = anchorX - left;
    // Measured down from the top edge: with height 20 and pivot 0.25, bottom is 5 below the anchor
    // and this gives 15.
    item.pivotY = bottom + height - anchorY;
  } else if (IntRect::Intersect(item.dest, WorldView::kBounds).empty()) {
    // Only unturned sprites are dropped here, since a turned one can reach outside its dest
    // rectangle.
    return;
  }
  item.key = KeyFor(view);
  item.texture = sprite_.atlas->texture(flipX, flipY);
  item.source = sprite_.atlas->SourceRect(sprite_.frame, flipX, flipY);
  item.mask = mask_;
  Tint(item);
  out.Add(item);
}

}  // namespace engine
