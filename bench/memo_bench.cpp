// What the memo pad's page costs: repainting a full page from its history
// (what undo and a page change do), one sample of a stroke being drawn (the
// work of every fifth frame while the player draws), and the page's saved
// text, beside clearing the picture alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game/ui/memo/MemoCanvas.h"
#include "game/ui/memo/MemoPageJson.h"
#include "game/ui/memo/MemoTask.h"

namespace {

using App::scripts::UI::MemoCanvas;
using App::scripts::UI::MemoTask;
using App::scripts::UI::MemoTaskList;

// The pad's drawing area in its own units, and its picture at a 1920x1080 window.
constexpr int kAreaWidth = 1584;
constexpr int kAreaHeight = 864;
constexpr float kPixelsPerUnit = 0.25f;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

MemoCanvas MakeCanvas() {
  return {static_cast<int>(kAreaWidth * kPixelsPerUnit), static_cast<int>(kAreaHeight * kPixelsPerUnit),
          kPixelsPerUnit};
}

// Back and forth between 0 and `span`, `step` at a time.
std::int16_t Bounce(std::size_t i, int step, int span) {
  const int travelled = static_cast<int>(i) * step % (2 * span);
  return static_cast<std::int16_t>(travelled <= span ? travelled : 2 * span - travelled);
}

// A page as full as it may be: its first clear and 63 strokes of 128 points,
// each point `step` units along from the last (a sample every five frames:
// 60 is a quick finger, 1584 a sweep across the whole page every sample).
MemoTaskList FullPage(int step) {
  MemoTaskList page;
  page.TaskList_.emplace_back(true);
  for (std::size_t stroke = 1; stroke < MemoTaskList::kMaxTasks; ++stroke) {
    MemoTask task;
    for (std::size_t point = 0; point < MemoTaskList::kMaxPoints; ++point) {
      task.VectorXList_.push_back(Bounce(point + stroke, step, kAreaWidth - 1));
      task.VectorYList_.push_back(static_cast<std::int16_t>((stroke * 13 + point) % kAreaHeight));
    }
    page.TaskList_.push_back(task);
  }
  page.Index_ = static_cast<int>(page.TaskList_.size());
  return page;
}

void BM_MemoReplayFullPage(benchmark::State& state) {
  MemoCanvas canvas = MakeCanvas();
  const MemoTaskList page = FullPage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    canvas.Clear();
    for (const MemoTask& task : page.TaskList_) canvas.Apply(task, kRed);
    benchmark::DoNotOptimize(canvas.picture()->revision());
  }
}
BENCHMARK(BM_MemoReplayFullPage)->Arg(60)->Arg(400)->Arg(1584)->Unit(benchmark::kMicrosecond);

// The worst page on a wider window's page, whose pen is wider: 528 pixels
// (a 2560x1440 window, a pen of 2) and 792 (3840x2160, a pen of 3).
void BM_MemoReplayWidePage(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const float pixelsPerUnit = static_cast<float>(width) / static_cast<float>(kAreaWidth);
  MemoCanvas canvas(width, static_cast<int>(static_cast<float>(kAreaHeight) * pixelsPerUnit), pixelsPerUnit);
  const MemoTaskList page = FullPage(kAreaWidth);
  for (auto _ : state) {
    canvas.Clear();
    for (const MemoTask& task : page.TaskList_) canvas.Apply(task, kRed);
    benchmark::DoNotOptimize(canvas.picture()->revision());
  }
}
BENCHMARK(BM_MemoReplayWidePage)->Arg(528)->Arg(792)->Unit(benchmark::kMicrosecond);

// Baseline: the clear every repaint starts with.
void BM_MemoClearPicture(benchmark::State& state) {
  MemoCanvas canvas = MakeCanvas();
  for (auto _ : state) {
    canvas.Clear();
    benchmark::DoNotOptimize(canvas.picture()->revision());
  }
}
BENCHMARK(BM_MemoClearPicture)->Unit(benchmark::kMicrosecond);

// One sample while drawing: a finger moving fast covers some 60 units in five frames.
void BM_MemoSampleWhileDrawing(benchmark::State& state) {
  MemoCanvas canvas = MakeCanvas();
  float x = 100.0f;
  for (auto _ : state) {
    const float next = x + 60.0f > 1400.0f ? 100.0f : x + 60.0f;
    benchmark::DoNotOptimize(canvas.LineTo({x, 300.0f}, {next, 340.0f}, kRed, false));
    x = next;
  }
}
BENCHMARK(BM_MemoSampleWhileDrawing)->Unit(benchmark::kMicrosecond);

void BM_MemoWriteFullPage(benchmark::State& state) {
  const MemoTaskList page = FullPage(60);
  for (auto _ : state) benchmark::DoNotOptimize(App::scripts::UI::MemoPageJson::Write(page));
}
BENCHMARK(BM_MemoWriteFullPage)->Unit(benchmark::kMicrosecond);

void BM_MemoReadFullPage(benchmark::State& state) {
  const std::string text = App::scripts::UI::MemoPageJson::Write(FullPage(60));
  for (auto _ : state) benchmark::DoNotOptimize(App::scripts::UI::MemoPageJson::Read(text, nullptr));
}
BENCHMARK(BM_MemoReadFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
