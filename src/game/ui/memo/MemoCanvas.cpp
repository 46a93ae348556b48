#include "game/ui/memo/MemoCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace App::scripts::UI {
namespace {

// How wide the pen is: this many pixels for every 1920 of the picture's width.
constexpr float kPenPerWidth = 8.0f / 1920.0f;

// How many of a segment's one-pixel blocks are placed before they are
// written: placing them is then one straight loop the compiler does several
// at a time, and the writes that follow read nothing they could overwrite.
constexpr int kBlocksAtOnce = 128;

// Below this many pixels a pixel's place in the picture is a whole float.
constexpr int kWholeFloats = 1 << 24;

engine::Vec2 PointOf(const MemoTask& task, std::size_t i) {
  return {static_cast<float>(task.VectorXList_[i]), static_cast<float>(task.VectorYList_[i])};
}

// To the nearest whole number, halves to even, for a value already clamped to
// be positive and far below 2^23: adding 2^23 leaves no room for a fraction,
// so the addition itself rounds (to nearest, ties to even) and taking 2^23
// away again is exact. No branch and no library call: a full page places
// millions of blocks.
float Whole(float value) {
  constexpr float kNoFraction = 8388608.0f;
  return (value + kNoFraction) - kNoFraction;
}

}  // namespace

MemoCanvas::MemoCanvas(int width, int height, float pixelsPerUnit)
    : picture_(std::make_shared<engine::Picture>(width, height)), pixelsPerUnit_(pixelsPerUnit) {
  Clear();
}

int MemoCanvas::penBlock() const {
  return std::max(1, static_cast<int>(std::floor(static_cast<float>(width()) * kPenPerWidth)));
}

void MemoCanvas::Clear() { picture_->Fill(kEmpty); }

// The page's pixels as one stroke's blocks are written into them: held in
// locals, since every write to a pixel could otherwise be a write to the
// picture's own size and pointer, which would then be read again for each.
// A block is `side` pixels square, its lower-left corner kept `margin`
// pixels inside the picture.
struct MemoCanvas::Pen {
  Pen(engine::Picture& picture, engine::Color color, int blockSide, int margin)
      : top(picture.Row(picture.height() - 1)),
        width(picture.width()),
        height(picture.height()),
        argb(engine::Picture::Pack(color)),
        side(blockSide),
        low(static_cast<float>(margin)),
        maxX(std::max(static_cast<float>(width - margin), low)),
        maxY(std::max(static_cast<float>(height - margin), low)),
        onePixel(blockSide == 1 && width > margin && height > margin && width * height < kWholeFloats) {}

  std::uint32_t* top;  // the top row; rows run down from it
  int width;
  int height;
  std::uint32_t argb;
  int side;
  float low;
  float maxX;
  float maxY;
  // Blocks of one pixel, always inside the picture, found by one offset each.
  bool onePixel;

  float Left(float x) const { return Whole(std::min(std::max(x, low), maxX)); }
  float Bottom(float y) const { return Whole(std::min(std::max(y, low), maxY)); }

  std::uint32_t* At(int left, int row) const {
    return top + static_cast<std::ptrdiff_t>(height - 1 - row) * width + left;
  }

  void Block(float x, float y) const {
    const auto left = static_cast<int>(Left(x));
    const auto bottom = static_cast<int>(Bottom(y));
    const int right = std::min(left + side, width);
    const int up = std::min(bottom + side, height);
    if (left >= right) return;  // a picture narrower than the pen's margins
    for (int row = bottom; row < up; ++row) std::fill(At(left, row), At(right, row), argb);
  }

  // Blocks 0..n of a segment, block i at `start` + i * `per`.
  void Segment(engine::Vec2 start, engine::Vec2 per, int n) const {
    if (!onePixel) {
      for (int i = 0; i <= n; ++i) {
        const auto along = static_cast<float>(i);
        Block(start.x + along * per.x, start.y + along * per.y);
      }
      return;
    }
    std::uint32_t* const bottomRow = At(0, 0);
    const auto rowLength = static_cast<float>(width);
    const std::uint32_t colour = argb;
    std::array<int, kBlocksAtOnce> offsets{};
    for (int first = 0; first <= n; first += kBlocksAtOnce) {
      const int count = std::min(kBlocksAtOnce, n + 1 - first);
      for (int k = 0; k < count; ++k) {
        const auto along = static_cast<float>(first + k);
        const float left = Left(start.x + along * per.x);
        const float bottom = Bottom(start.y + along * per.y);
        offsets[static_cast<std::size_t>(k)] = static_cast<int>(left - bottom * rowLength);
      }
      for (int k = 0; k < count; ++k) bottomRow[offsets[static_cast<std::size_t>(k)]] = colour;
    }
  }
};

bool MemoCanvas::LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst) {
  const engine::Vec2 s{start.x * pixelsPerUnit_, start.y * pixelsPerUnit_};
  const engine::Vec2 e{end.x * pixelsPerUnit_, end.y * pixelsPerUnit_};
  const int b = penBlock();
  const float dx = e.x - s.x;
  const float dy = e.y - s.y;
  const float half = static_cast<float>(b) * 0.5f;
  if (dx * dx + dy * dy < half * half * 2.0f) {
    if (!isFirst) return false;
    Pen(*picture_, color, 2 * b, 2 * b).Block((s.x + e.x) / 2.0f, (s.y + e.y) / 2.0f);
    picture_->Changed();
    return true;
  }
  // One block for every pixel along the major axis, stepping the minor one by the slope.
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const float major = alongX ? dx : dy;
  const float minor = alongX ? dy : dx;
  const float step = major > 0.0f ? 1.0f : -1.0f;
  const float slope = minor == 0.0f ? 0.0f : minor / std::abs(major);
  const engine::Vec2 per = alongX ? engine::Vec2{step, slope} : engine::Vec2{slope, step};
  Pen(*picture_, color, b, b).Segment(s, per, static_cast<int>(std::nearbyint(std::abs(major))));
  picture_->Changed();
  return true;
}

void MemoCanvas::Apply(const MemoTask& task, engine::Color color) {
  if (task.IsClear) {
    Clear();
    return;
  }
  for (std::size_t i = 1; i < task.Count(); ++i) LineTo(PointOf(task, i - 1), PointOf(task, i), color, i == 1);
}

}  // namespace App::scripts::UI
