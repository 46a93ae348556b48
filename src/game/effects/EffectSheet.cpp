/*
 * Looks up the effects' frames in an atlas once and keeps their rectangles and whole-pixel pivots,
 * so that drawing needs no search by name. The sheet shares ownership of the atlas, whose texture
 * it hands out.
 */
#include "game/effects/EffectSheet.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

namespace App::scripts::Effect {
namespace {

SheetFrame FrameOf(const engine::Atlas& atlas, EffectFrame which) {
  SheetFrame frame{std::string(FrameName(which)), {}, 0, 0};
  const engine::FrameId id = atlas.FindFrame(frame.name);
  if (id == engine::kNoFrame) {
    engine::Log::Errorf("[Effect] the effects' atlas {} has no frame '{}'", atlas.name(), frame.name);
    // The empty rectangle marks the frame as missing, and EffectSpriteBatch::Collect skips it.
    return frame;
  }
  const engine::AtlasFrame& found = atlas.frame(id);
  frame.rect = found.rect;
  // A pivot of 0.5 on a frame 5 pixels wide is 2.5, which rounds to 3.
  frame.pivotX = static_cast<int>(std::lround(found.pivot.x * static_cast<float>(found.rect.w)));
  frame.pivotY = static_cast<int>(std::lround(found.pivot.y * static_cast<float>(found.rect.h)));
  return frame;
}

}  // namespace

std::shared_ptr<const EffectSheet> EffectSheet::FromAtlas(std::shared_ptr<const engine::Atlas> atlas) {
  if (atlas == nullptr) return nullptr;
  std::vector<SheetFrame> frames;
  // A missing frame still takes its place, because Frame() finds entries by enumerator value.
  for (std::size_t i = 0; i < kEffectFrameCount; ++i) frames.push_back(FrameOf(*atlas, static_cast<EffectFrame>(i)));
  return std::shared_ptr<const EffectSheet>(new EffectSheet(std::move(atlas), std::move(frames)));
}

SDL_Texture* EffectSheet::texture() const { return Atlas_->texture(); }

}  // namespace App::scripts::Effect
