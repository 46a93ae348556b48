#pragma once
#include "engine/core/Math.h"
#include "engine/render/IntRect.h"

struct SDL_Surface;

namespace engine {

// Blends a translucent colour over a rectangle of a 32-bit surface (the
// software renderer's own picture), clipped to `clip`. SDL's software fill
// blends pixel by pixel through its general path, about 3 ns a pixel, so a
// veil over a 1920x1080 window took 6 ms a frame; this does the same sums
// in a loop the compiler vectorises. False (nothing drawn) for surfaces not
// laid out as (A/X)RGB8888: the caller fills through SDL then.
bool BlendFill(SDL_Surface& surface, const IntRect& rect, const IntRect& clip, Color color);

}  // namespace engine
