/*
 * Holds an image as packed 32-bit pixels, alpha in the top byte, then red, green and blue. Rows
 * are stored from the top while callers count y from the bottom, so FillRect and GetPixel flip the
 * row. Each write that takes effect raises the revision.
 */
#include "engine/render/Picture.h"

#include <algorithm>

namespace engine {
namespace {

std::uint32_t Pack(Color c) {
  return (std::uint32_t{Color::ToByte(c.a)} << 24) | (std::uint32_t{Color::ToByte(c.r)} << 16) |
         (std::uint32_t{Color::ToByte(c.g)} << 8) | std::uint32_t{Color::ToByte(c.b)};
}

// For 0x80FF0000, shift 24 picks 0x80, giving 128 / 255, about 0.5.
float Channel(std::uint32_t pixel, int shift) { return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f; }

}  // namespace

Picture::Picture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0u) {}

void Picture::Fill(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), Pack(color));
  ++revision_;
}

void Picture::FillRect(int x, int y, int w, int h, Color color) {
  const int left = std::max(x, 0);
  const int right = std::min(x + w, width_);
  const int bottom = std::max(y, 0);
  const int top = std::min(y + h, height_);
  // Nothing is left after clipping, so the revision stays as it was.
  if (left >= right || bottom >= top) return;
  const std::uint32_t value = Pack(color);
  for (int row = bottom; row < top; ++row) {
    auto* line = pixels_.data() + static_cast<std::size_t>(height_ - 1 - row) * width_;
    std::fill(line + left, line + right, value);
  }
  ++revision_;
}

void Picture::ReplaceRows(std::span<const std::uint32_t> rowsFromTop) {
  // A buffer of another size is ignored whole.
  if (rowsFromTop.size() != pixels_.size()) return;
  std::copy(rowsFromTop.begin(), rowsFromTop.end(), pixels_.begin());
  ++revision_;
}

Color Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint32_t p = pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
  return {Channel(p, 16), Channel(p, 8), Channel(p, 0), Channel(p, 24)};
}

}  // namespace engine
