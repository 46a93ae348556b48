/*
 * Blends one colour over a rectangle by writing the surface's pixels directly. The format is
 * checked first, then the rectangle is clipped, and the surface is locked if it needs to be; each
 * false return comes before a pixel has changed.
 */
#include "engine/render/SurfaceFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// (value * weight + 127) / 255 without a division, exact for 0..255 * 0..255.
inline std::uint32_t Scale255(std::uint32_t value) { return (value + 128u + ((value + 128u) >> 8u)) >> 8u; }

// The common layout (red, green, blue in bits 16, 8 and 0), with the shifts
// fixed so the loop vectorises.
void BlendRows(SDL_Surface& surface, int left, int top, int right, int bottom, Color color) {
  // Each channel becomes (old * keep + colour * alpha) / 255, with the colour's share computed
  // once. The weights add up to 255, so the sum stays within the range of Scale255. White at alpha
  // 128 over black: 255 * 128 = 32640, which scales to 128.
  const std::uint32_t alpha = Color::ToByte(color.a);
  const std::uint32_t keep = 255u - alpha;
  const std::uint32_t addR = Color::ToByte(color.r) * alpha;
  const std::uint32_t addG = Color::ToByte(color.g) * alpha;
  const std::uint32_t addB = Color::ToByte(color.b) * alpha;
  for (int y = top; y < bottom; ++y) {
    // The pitch is in bytes and may include padding, so the row is found through a byte pointer.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = row[x];
      const std::uint32_t r = Scale255(((pixel >> 16u) & 0xFFu) * keep + addR);
      const std::uint32_t g = Scale255(((pixel >> 8u) & 0xFFu) * keep + addG);
      const std::uint32_t b = Scale255((pixel & 0xFFu) * keep + addB);
      // The top byte is kept as it was, which is why BlendFill need not check the alpha mask.
      row[x] = (pixel & 0xFF000000u) | (r << 16u) | (g << 8u) | b;
    }
  }
}

}  // namespace

bool BlendFill(SDL_Surface& surface, const IntRect& rect, const IntRect& clip, Color color) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.BytesPerPixel != 4 || format.Rmask != 0x00FF0000u || format.Gmask != 0x0000FF00u ||
      format.Bmask != 0x000000FFu) {
    return false;
  }
  const int left = std::max({rect.x, clip.x, 0});
  const int top = std::max({rect.y, clip.y, 0});
  const int right = std::min({rect.x + rect.w, clip.x + clip.w, surface.w});
  const int bottom = std::min({rect.y + rect.h, clip.y + clip.h, surface.h});
  // Nothing left to fill counts as done, so the caller does not fall back to SDL.
  if (left >= right || top >= bottom) return true;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  BlendRows(surface, left, top, right, bottom, color);
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace engine
