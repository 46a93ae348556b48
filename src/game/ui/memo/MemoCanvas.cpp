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

// A block's lower-left corner, kept `margin` pixels inside the picture. A
// full page sets hundreds of thousands of these, so they are written straight
// into the rows.
void MemoCanvas::Block(float x, float y, int side, int margin, std::uint32_t argb) {
  const auto low = static_cast<float>(margin);
  const float maxX = std::max(static_cast<float>(width() - margin), low);
  const float maxY = std::max(static_cast<float>(height() - margin), low);
  const int left = RoundPositive(std::clamp(x, low, maxX));
  const int bottom = RoundPositive(std::clamp(y, low, maxY));
  const int right = std::min(left + side, width());
  const int top = std::min(bottom + side, height());
  if (left >= right) return;
  if (side == 1) {
    if (bottom < top) picture_->Row(bottom)[left] = argb;
    return;
  }
  for (int row = bottom; row < top; ++row) std::fill(picture_->Row(row) + left, picture_->Row(row) + right, argb);
}

bool MemoCanvas::LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst) {
  const engine::Vec2 s{start.x * pixelsPerUnit_, start.y * pixelsPerUnit_};
  const engine::Vec2 e{end.x * pixelsPerUnit_, end.y * pixelsPerUnit_};
  const int b = penBlock();
  const std::uint32_t argb = engine::Picture::Pack(color);
  const float dx = e.x - s.x;
  const float dy = e.y - s.y;
  const float half = static_cast<float>(b) * 0.5f;
  if (dx * dx + dy * dy < half * half * 2.0f) {
    if (!isFirst) return false;
    Block((s.x + e.x) / 2.0f, (s.y + e.y) / 2.0f, 2 * b, 2 * b, argb);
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
      Block(s.x + along, s.y + aside, b, b, argb);
    } else {
      Block(s.x + aside, s.y + along, b, b, argb);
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
