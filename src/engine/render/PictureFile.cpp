/*
 * Loads an image, converts it to 32-bit ARGB and box-filters it down into a new Picture. One
 * shrink factor serves both axes, and each destination pixel takes the mean of its own block of
 * source pixels. Both SDL surfaces are freed on every return path, so only the Picture outlives
 * the call.
 */
#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
  // The pitch is in bytes and may include row padding, so the row is found through a byte pointer
  // before indexing whole pixels.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// The mean colour of the source block that lands on one pixel of the picture.
Color BlockMean(const SDL_Surface& source, int x0, int y0, int x1, int y1) {
  double sum[4] = {0.0, 0.0, 0.0, 0.0};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t pixel = PixelAt(source, x, y);
      for (int channel = 0; channel < 4; ++channel)
        sum[channel] += static_cast<double>((pixel >> (24 - 8 * channel)) & 0xFFU);
    }
  }
  const double count = static_cast<double>(std::max(1, (x1 - x0) * (y1 - y0))) * 255.0;
  // Alpha is the top byte and so lands in sum[0], but Color takes it last.
  return {static_cast<float>(sum[1] / count), static_cast<float>(sum[2] / count), static_cast<float>(sum[3] / count),
          static_cast<float>(sum[0] / count)};
}

}  // namespace

std::shared_ptr<Picture> ReadPictureFitting(const std::filesystem::path& file, int maxWidth, int maxHeight) {
  const Surface loaded(IMG_Load(file.string().c_str()));
  const Surface source(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!source || source->w <= 0 || source->h <= 0) {
    Log::Errorf("[Render] cannot read the picture {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  // The floor of 1.0 prevents enlarging; limits below 1 count as 1, avoiding division by zero.
  const double shrink = std::max({1.0, static_cast<double>(source->w) / std::max(maxWidth, 1),
                                  static_cast<double>(source->h) / std::max(maxHeight, 1)});
  // A very thin image still keeps one pixel: 1000x2 into 100x100 shrinks by 10 to 100x1.
  const int width = std::max(1, static_cast<int>(source->w / shrink));
  const int height = std::max(1, static_cast<int>(source->h / shrink));
  auto picture = std::make_shared<Picture>(width, height);
  SDL_LockSurface(source.get());
  for (int y = 0; y < height; ++y) {
    const int y0 = y * source->h / height;
    const int y1 = std::max(y0 + 1, (y + 1) * source->h / height);
    for (int x = 0; x < width; ++x) {
      // Neighbouring blocks share an edge, so no column is skipped or counted twice: 10 columns
      // into 4 gives 0-1, 2-4, 5-6, 7-9.
      const int x0 = x * source->w / width;
      const int x1 = std::max(x0 + 1, (x + 1) * source->w / width);
      // Pictures count rows from the bottom; files from the top.
      picture->SetPixel(x, height - 1 - y, BlockMean(*source, x0, y0, x1, y1));
    }
  }
  SDL_UnlockSurface(source.get());
  return picture;
}

}  // namespace engine
