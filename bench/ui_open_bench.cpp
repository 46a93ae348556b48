// The frame in which a window opens beside the frames with it already open,
// in the game scene from the built assets, every frame drawn as on screen
// (1920x1080, software renderer). Each benchmark times single frames and
// reports their median (median_us) and worst (worst_us) in microseconds; the
// opening frames should cost at most twice the open ones.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWorldSource.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"

namespace {

using App::scripts::UI::UIManager;

// The game scene with its windows, drawn every frame.
class GameScreen {
 public:
  GameScreen() : world_(TINKERLIGHT_BENCH_ASSETS_DIR) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    engine::RuntimeOptions options;
    options.window.headless = true;
    options.seed = 1;
    std::string error;
    runtime_ = engine::Runtime::Create(options, &error);
    if (runtime_ == nullptr) return;
    const std::string name(App::scripts::System::kGameScene);
    runtime_->core().scenes().Register(
        name, [this](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, world_); });
    loaded_ = runtime_->core().scenes().LoadSceneNow(name) && UIManager::I() != nullptr;
    if (loaded_) Frames(3);
  }

  bool loaded() const { return loaded_; }
  App::scripts::UI::DialogWindowUI& dialog() const { return *UIManager::I()->Dialog(); }
  App::scripts::UI::LeftMenuUI& leftMenu() const { return *UIManager::I()->LeftMenu(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // One game step and its picture; the time it took.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    runtime_->RunFrame();
    runtime_->renderer().DrawFrame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  App::scripts::System::GameWorldSource world_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool loaded_ = false;
};

// One timed frame an iteration (microseconds), and their median and worst.
class FrameTimes {
 public:
  void Add(benchmark::State& state, double micros) {
    state.SetIterationTime(micros / 1e6);
    times_.push_back(micros);
  }
  void Report(benchmark::State& state) {
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    state.counters["median_us"] = times_[times_.size() / 2];
    state.counters["worst_us"] = times_.back();
  }

 private:
  std::vector<double> times_;
};

const std::string kQuestion = "ヒントを見るには動画広告を最後まで見る必要があります。広告を見てヒントを開きますか？";

void OpenQuestion(App::scripts::UI::DialogWindowUI& dialog, std::string text) {
  dialog.Open(
      std::move(text), "見る", [] {}, "やめる", [] {}, App::scripts::UI::DialogWindowUI::Side::Left);
}

// Kanji no window has drawn yet, twenty at a time from the CJK block
// (U+5000 on: three bytes each in UTF-8).
std::string UnseenKanji(int serial) {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    const auto code = static_cast<unsigned>(0x5000 + serial * 20 + i);
    text += static_cast<char>(0xE0u | (code >> 12));
    text += static_cast<char>(0x80u | ((code >> 6) & 0x3Fu));
    text += static_cast<char>(0x80u | (code & 0x3Fu));
  }
  return text;
}

bool Skipped(benchmark::State& state, const GameScreen& screen) {
  if (screen.loaded()) return false;
  state.SkipWithError("no game scene (build the assets first)");
  return true;
}

void BM_DialogOpenFrame(benchmark::State& state) {
  GameScreen screen;
  if (Skipped(state, screen)) return;
  OpenQuestion(screen.dialog(), kQuestion);
  screen.Frames(3);
  FrameTimes times;
  for (auto _ : state) times.Add(state, screen.Frame());
  times.Report(state);
}
BENCHMARK(BM_DialogOpenFrame)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// Opening with a text never shown before: its picture is composed in the
// frame (arg 0: glyphs the game has drawn; arg 1: twenty kanji never drawn).
void BM_DialogOpeningFrame(benchmark::State& state) {
  const bool unseenGlyphs = state.range(0) != 0;
  GameScreen screen;
  if (Skipped(state, screen)) return;
  FrameTimes times;
  int serial = 0;
  for (auto _ : state) {
    screen.dialog().Close();
    screen.Frames(2);
    ++serial;
    const std::string text = unseenGlyphs ? kQuestion + UnseenKanji(serial) : fmt::format("{}{}", kQuestion, serial);
    const auto start = std::chrono::steady_clock::now();
    OpenQuestion(screen.dialog(), text);
    screen.Frame();
    times.Add(state, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  times.Report(state);
}
BENCHMARK(BM_DialogOpeningFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_LeftMenuLitFrame(benchmark::State& state) {
  GameScreen screen;
  if (Skipped(state, screen)) return;
  screen.leftMenu().SetActiveWhiteMask(true);
  screen.Frames(3);
  FrameTimes times;
  for (auto _ : state) times.Add(state, screen.Frame());
  times.Report(state);
}
BENCHMARK(BM_LeftMenuLitFrame)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// The left menu shown again with its highlight switched on.
void BM_LeftMenuOpeningFrame(benchmark::State& state) {
  GameScreen screen;
  if (Skipped(state, screen)) return;
  FrameTimes times;
  for (auto _ : state) {
    screen.leftMenu().Close();
    screen.leftMenu().SetActiveWhiteMask(false);
    screen.Frames(2);
    const auto start = std::chrono::steady_clock::now();
    screen.leftMenu().SetAcative(true, true);
    screen.leftMenu().SetAcativeMemo(true);
    screen.leftMenu().SetActiveWhiteMask(true);
    screen.Frame();
    times.Add(state, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  times.Report(state);
}
BENCHMARK(BM_LeftMenuOpeningFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
