// The memo page's pixels as its history replays them, pinned by a checksum of
// every pixel: how the pen reaches the picture may change (it is the cost of
// undo and a page change), the picture it leaves may not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/ui/memo/MemoCanvas.h"
#include "game/ui/memo/MemoTask.h"

namespace {

using App::scripts::UI::MemoCanvas;
using App::scripts::UI::MemoTask;
using App::scripts::UI::MemoTaskList;

constexpr engine::Color kMemoCanvasRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kMemoCanvasAreaWidth = 1584;
constexpr int kMemoCanvasAreaHeight = 864;

// Back and forth between 0 and `span`, `step` at a time.
std::int16_t MemoCanvasBounce(std::size_t i, int step, int span) {
  const int travelled = static_cast<int>(i) * step % (2 * span);
  return static_cast<std::int16_t>(travelled <= span ? travelled : 2 * span - travelled);
}

// A page as full as the pad takes: its first clear and 63 strokes of 128
// points, each point `step` units along the width from the last.
MemoTaskList MemoCanvasFullPage(int step) {
  MemoTaskList page;
  page.TaskList_.emplace_back(true);
  for (std::size_t stroke = 1; stroke < MemoTaskList::kMaxTasks; ++stroke) {
    MemoTask task;
    for (std::size_t point = 0; point < MemoTaskList::kMaxPoints; ++point) {
      task.VectorXList_.push_back(MemoCanvasBounce(point + stroke, step, kMemoCanvasAreaWidth - 1));
      task.VectorYList_.push_back(static_cast<std::int16_t>((stroke * 13 + point) % kMemoCanvasAreaHeight));
    }
    page.TaskList_.push_back(task);
  }
  return page;
}

// Strokes of every kind a finger leaves: steep and flat, both ways, short
// steps and long, taps, and points past the area's edges that the pen keeps
// inside the picture; a clear halfway, with strokes on either side of it.
MemoTaskList MemoCanvasVariedPage() {
  MemoTaskList page;
  page.TaskList_.emplace_back(true);
  std::uint32_t seed = 12345U;
  const auto next = [&seed](int low, int high) {
    seed = seed * 1664525U + 1013904223U;
    return static_cast<std::int16_t>(low + static_cast<int>((seed >> 8U) % static_cast<std::uint32_t>(high - low)));
  };
  for (std::size_t stroke = 1; stroke < MemoTaskList::kMaxTasks; ++stroke) {
    if (stroke == 20) {
      page.TaskList_.emplace_back(true);
      continue;
    }
    MemoTask task(next(-40, kMemoCanvasAreaWidth + 40), next(-40, kMemoCanvasAreaHeight + 40));
    const std::size_t points = stroke % 9 == 0 ? 2 : 2 + stroke * 2;
    const int reach = stroke % 3 == 0 ? 600 : 45;
    for (std::size_t point = 1; point < points; ++point) {
      const bool tap = stroke % 9 == 0;
      task.VectorXList_.push_back(
          static_cast<std::int16_t>(task.VectorXList_.back() + (tap ? 1 : next(-reach, reach))));
      task.VectorYList_.push_back(
          static_cast<std::int16_t>(task.VectorYList_.back() + (tap ? 0 : next(-reach, reach))));
    }
    page.TaskList_.push_back(task);
  }
  return page;
}

std::uint64_t MemoCanvasChecksum(const MemoCanvas& canvas) {
  std::uint64_t hash = 14695981039346656037ULL;
  engine::Picture& picture = *canvas.picture();
  for (int y = 0; y < canvas.height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < canvas.width(); ++x) {
      hash = (hash ^ row[x]) * 1099511628211ULL;
    }
  }
  return hash;
}

struct MemoCanvasPictureCase {
  std::string name;
  int width;
  int height;
  MemoTaskList page;
  std::uint64_t checksum;
};

class MemoCanvasPicturesTest : public ::testing::TestWithParam<MemoCanvasPictureCase> {};

TEST_P(MemoCanvasPicturesTest, ReplayingAPageLeavesTheSamePixels) {
  const MemoCanvasPictureCase& c = GetParam();
  MemoCanvas canvas(c.width, c.height, static_cast<float>(c.width) / static_cast<float>(kMemoCanvasAreaWidth));
  canvas.Clear();
  for (const MemoTask& task : c.page.TaskList_) canvas.Apply(task, kMemoCanvasRed);
  EXPECT_EQ(MemoCanvasChecksum(canvas), c.checksum);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MemoCanvasPicturesTest,
    ::testing::Values(
        // The pad's page at a 1920x1080 window: a pen of one pixel.
        MemoCanvasPictureCase{"SweepsAcrossTheWholePage", 396, 216, MemoCanvasFullPage(1584), 18402545602681558090ULL},
        MemoCanvasPictureCase{"SweepsAtFullSpeed", 396, 216, MemoCanvasFullPage(400), 3073313252062899603ULL},
        MemoCanvasPictureCase{"AQuickFinger", 396, 216, MemoCanvasFullPage(60), 16885508733253339552ULL},
        MemoCanvasPictureCase{"VariedStrokes", 396, 216, MemoCanvasVariedPage(), 15253122924368761585ULL},
        // A smaller window, and a picture wide enough for a pen of several pixels.
        MemoCanvasPictureCase{"VariedStrokesSmall", 264, 144, MemoCanvasVariedPage(), 17141201909298309699ULL},
        MemoCanvasPictureCase{"VariedStrokesWidePen", 1920, 1047, MemoCanvasVariedPage(), 2907142426374668016ULL},
        MemoCanvasPictureCase{"SweepsWidePen", 1000, 545, MemoCanvasFullPage(1584), 9021706388875224918ULL}),
    [](const ::testing::TestParamInfo<MemoCanvasPictureCase>& page) { return page.param.name; });

}  // namespace
