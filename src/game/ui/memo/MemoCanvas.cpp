#include "game/ui/memo/MemoCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace App::scripts::UI {
namespace {

// How wide the pen is: this many pixels for every 1920 of the picture's width.
constexpr float kPenPerWidth = 8.0f / 1920.0f;

engine::Vec2 PointOf(const MemoTask& task, std::size_t i) {
  return {static_cast<float>(task.VectorXList_[i]), static_cast<float>(task.VectorYList_[i])};
}

// To the nearest whole pixel, halves to even, for a value already clamped to
// be positive (so truncation is the floor); written out because a library
// call for each of a full page's blocks costs as much as the block.
int RoundPositive(float value) {
  int whole = static_cast<int>(value);
  const float rest = value - static_cast<float>(whole);
  if (rest > 0.5f || (rest == 0.5f && (whole & 1) != 0)) ++whole;
  return whole;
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
struct MemoCanvas::Pen {
  std::uint32_t* top;  // the top row; rows run down from it
  int width;
  int height;
  std::uint32_t argb;

  // A block's lower-left corner, kept `margin` pixels inside the picture.
  void Block(float x, float y, int side, int margin) const {
    const auto low = static_cast<float>(margin);
    const float maxX = std::max(static_cast<float>(width - margin), low);
    const float maxY = std::max(static_cast<float>(height - margin), low);
    const int left = RoundPositive(std::clamp(x, low, maxX));
    const int bottom = RoundPositive(std::clamp(y, low, maxY));
    const int right = std::min(left + side, width);
    const int up = std::min(bottom + side, height);
    for (int row = bottom; row < up; ++row) {
      std::uint32_t* line = top + static_cast<std::ptrdiff_t>(height - 1 - row) * width;
      for (int x0 = left; x0 < right; ++x0) line[x0] = argb;
    }
  }
};

bool MemoCanvas::LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst) {
  const engine::Vec2 s{start.x * pixelsPerUnit_, start.y * pixelsPerUnit_};
  const engine::Vec2 e{end.x * pixelsPerUnit_, end.y * pixelsPerUnit_};
  const int b = penBlock();
  const Pen pen{picture_->Row(height() - 1), width(), height(), engine::Picture::Pack(color)};
  const float dx = e.x - s.x;
  const float dy = e.y - s.y;
  const float half = static_cast<float>(b) * 0.5f;
  if (dx * dx + dy * dy < half * half * 2.0f) {
    if (!isFirst) return false;
    pen.Block((s.x + e.x) / 2.0f, (s.y + e.y) / 2.0f, 2 * b, 2 * b);
    picture_->Changed();
    return true;
  }
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const float major = alongX ? dx : dy;
  const float minor = alongX ? dy : dx;
  const float step = major > 0.0f ? 1.0f : -1.0f;
  const float slope = minor == 0.0f ? 0.0f : minor / std::abs(major);
  const int n = static_cast<int>(std::nearbyint(std::abs(major)));
  for (int i = 0; i <= n; ++i) {
    const float along = static_cast<float>(i) * step;
    const float aside = static_cast<float>(i) * slope;
    if (alongX) {
      pen.Block(s.x + along, s.y + aside, b, b);
    } else {
      pen.Block(s.x + aside, s.y + along, b, b);
    }
  }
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
