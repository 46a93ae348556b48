// Headless frames of the game scene while the player walks, beside the frame
// of an empty scene on the same runtime: what a batch run or a test pays per
// game step. Headless runs draw nothing unless a frame is captured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWorldSource.h"

namespace {

std::unique_ptr<engine::Runtime> HeadlessRuntime() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
  engine::RuntimeOptions options;
  options.window.headless = true;
  options.seed = 1;
  std::string error;
  auto runtime = engine::Runtime::Create(options, &error);
  if (runtime == nullptr) engine::Log::Errorf("[Bench] no runtime: {}", error);
  return runtime;
}

// Frames per second, over the benchmark's whole timed loop.
void CountFrames(benchmark::State& state) {
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptySceneFrame(benchmark::State& state) {
  auto runtime = HeadlessRuntime();
  runtime->RunFrame();
  for (auto _ : state) runtime->RunFrame();
  CountFrames(state);
}
BENCHMARK(BM_EmptySceneFrame);

// The game scene from the built assets with the player walking right and
// left across the village, turning every two seconds.
class WalkingGame {
 public:
  WalkingGame() : world_(TINKERLIGHT_BENCH_ASSETS_DIR), runtime_(HeadlessRuntime()) {
    const std::string name(App::scripts::System::kGameScene);
    runtime_->core().scenes().Register(
        name, [this](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, world_); });
    loaded_ = runtime_->core().scenes().LoadSceneNow(name);
    runtime_->RunFrame();
    runtime_->input().InjectKey(heading_, true);
  }

  bool loaded() const { return loaded_; }
  engine::Runtime& runtime() { return *runtime_; }

  void RunFrame() {
    if (++frame_ % 120 == 0) {
      runtime_->input().InjectKey(heading_, false);
      heading_ = heading_ == engine::Key::Right ? engine::Key::Left : engine::Key::Right;
      runtime_->input().InjectKey(heading_, true);
    }
    runtime_->RunFrame();
  }

 private:
  // The world outlives the scene built from it.
  App::scripts::System::GameWorldSource world_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Key heading_ = engine::Key::Right;
  int frame_ = 0;
  bool loaded_ = false;
};

void BM_GameSceneWalkingFrame(benchmark::State& state) {
  WalkingGame game;
  if (!game.loaded()) {
    state.SkipWithError("no game scene");
    return;
  }
  for (auto _ : state) game.RunFrame();
  CountFrames(state);
}
BENCHMARK(BM_GameSceneWalkingFrame);

// The same with the picture drawn every frame, as a capture of each one would
// need: what headless runs paid before they drew only captured frames.
void BM_GameSceneWalkingDrawnFrame(benchmark::State& state) {
  WalkingGame game;
  if (!game.loaded()) {
    state.SkipWithError("no game scene");
    return;
  }
  for (auto _ : state) {
    game.RunFrame();
    game.runtime().renderer().DrawFrame();
  }
  CountFrames(state);
}
BENCHMARK(BM_GameSceneWalkingDrawnFrame);

}  // namespace

BENCHMARK_MAIN();
