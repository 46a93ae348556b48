#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace App::scripts::UI {

// One entry of a memo page's history: a stroke (its points in drawing-area
// units) or a marker where the page was cleared.
struct MemoTask {
  MemoTask() = default;
  // A stroke starting at its first point.
  MemoTask(std::int16_t x, std::int16_t y) : VectorXList_{x}, VectorYList_{y} {}
  explicit MemoTask(bool isClear) : IsClear(isClear) {}

  std::size_t Count() const { return VectorXList_.size(); }
  // Too short to keep: at most one point, and no clear marker.
  bool IsZero() const { return Count() <= 1 && !IsClear; }

  std::vector<std::int16_t> VectorXList_;
  std::vector<std::int16_t> VectorYList_;
  bool IsClear = false;
};

// One page: its history, oldest first, of which the first Index_ entries are
// applied (the rest can be redone), and the stroke being drawn.
struct MemoTaskList {
  // A page holds at most this many entries, a stroke at most this many points:
  // that bounds both a repaint and the saved text.
  static constexpr std::size_t kMaxTasks = 64;
  static constexpr std::size_t kMaxPoints = 128;

  std::optional<MemoTask> CurrentTask_;
  std::vector<MemoTask> TaskList_;
  int Index_ = 0;
  bool IsPrevClear_ = false;
};

}  // namespace App::scripts::UI
