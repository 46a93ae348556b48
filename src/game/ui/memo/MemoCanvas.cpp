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

}  // namespace

MemoCanvas::MemoCanvas(int width, int height, float pixelsPerUnit)
    : picture_(std::make_shared<engine::Picture>(width, height)), pixelsPerUnit_(pixelsPerUnit) {
  Clear();
}

int MemoCanvas::penBlock() const {
  return std::max(1, static_cast<int>(std::floor(static_cast<float>(width()) * kPenPerWidth)));
}

void MemoCanvas::Clear() { picture_->Fill(kEmpty); }

// A block's lower-left corner, kept `margin` pixels inside the picture.
void MemoCanvas::Block(float x, float y, int side, int margin, engine::Color color) {
  const float maxX = static_cast<float>(width() - margin);
  const float maxY = static_cast<float>(height() - margin);
  const float cx = std::clamp(x, static_cast<float>(margin), std::max(maxX, static_cast<float>(margin)));
  const float cy = std::clamp(y, static_cast<float>(margin), std::max(maxY, static_cast<float>(margin)));
  picture_->FillRect(static_cast<int>(std::nearbyint(cx)), static_cast<int>(std::nearbyint(cy)), side, side, color);
}

bool MemoCanvas::LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst) {
  const engine::Vec2 s{start.x * pixelsPerUnit_, start.y * pixelsPerUnit_};
  const engine::Vec2 e{end.x * pixelsPerUnit_, end.y * pixelsPerUnit_};
  const int b = penBlock();
  const float dx = e.x - s.x;
  const float dy = e.y - s.y;
  const float half = static_cast<float>(b) * 0.5f;
  if (dx * dx + dy * dy < half * half * 2.0f) {
    if (!isFirst) return false;
    Block((s.x + e.x) / 2.0f, (s.y + e.y) / 2.0f, 2 * b, 2 * b, color);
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
      Block(s.x + along, s.y + aside, b, b, color);
    } else {
      Block(s.x + aside, s.y + along, b, b, color);
    }
  }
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
