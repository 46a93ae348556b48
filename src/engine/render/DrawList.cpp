/*
 * Draws a frame's sprites back to front through SDL. Execute walks the items in stored order, so
 * Sort has to run after the last Add and before it. An item that interacts with masks is copied
 * once per clip rectangle computed from the frame's mask list.
 */
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "engine/render/RectRegion.h"

namespace engine {
namespace {

SDL_Rect ToSdl(const IntRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

bool DrawKey::operator<(const DrawKey& other) const {
  // Only z has its sides swapped, so it sorts descending: within one layer and order, z 5 comes
  // before z 2.
  return std::tie(layer, order, other.z, serial, part) <
         std::tie(other.layer, other.order, z, other.serial, other.part);
}

void DrawList::Clear() {
  items_.clear();
  masks_.clear();
}

void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

void DrawList::Copy(SDL_Renderer* renderer, const DrawItem& item) const {
  // Colour and alpha modulation belong to the texture, so they are set for each copy; otherwise
  // items sharing a texture would inherit the last tint.
  SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
  SDL_SetTextureAlphaMod(item.texture, item.a);
  const SDL_Rect source = ToSdl(item.source);
  const SDL_Rect dest = ToSdl(item.dest);
  if (item.angle == 0.0f) {
    SDL_RenderCopy(renderer, item.texture, &source, &dest);
    return;
  }
  const SDL_Point pivot{item.pivotX, item.pivotY};
  SDL_RenderCopyEx(renderer, item.texture, &source, &dest, item.angle, &pivot, SDL_FLIP_NONE);
}

void DrawList::Execute(SDL_Renderer* renderer) const {
  for (const DrawItem& item : items_) {
    if (item.texture == nullptr || item.a == 0) continue;
    if (item.mask == MaskInteraction::None) {
      Copy(renderer, item);
      continue;
    }
    const auto region = item.mask == MaskInteraction::VisibleInsideMask ? InsideMasks(item.dest, masks_)
                                                                        : OutsideMasks(item.dest, masks_);
    // The rectangles do not overlap, so a translucent sprite is blended once per pixel. An empty
    // region draws nothing.
    for (const IntRect& clip : region) {
      const SDL_Rect rect = ToSdl(clip);
      SDL_RenderSetClipRect(renderer, &rect);
      Copy(renderer, item);
    }
    // Null switches clipping off, or the next unmasked item would be cut to the last rectangle.
    SDL_RenderSetClipRect(renderer, nullptr);
  }
}

}  // namespace engine
