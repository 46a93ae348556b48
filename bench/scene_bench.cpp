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

// The player walks right and left across the village, turning every two seconds.
void BM_GameSceneWalkingFrame(benchmark::State& state) {
  auto runtime = HeadlessRuntime();
  App::scripts::System::GameWorldSource world(TINKERLIGHT_BENCH_ASSETS_DIR);
  runtime->core().scenes().Register(std::string(App::scripts::System::kGameScene), [&world](engine::Scene& scene) {
    App::scripts::System::BuildGameScene(scene, world);
  });
  if (!runtime->core().scenes().LoadSceneNow(std::string(App::scripts::System::kGameScene))) {
    state.SkipWithError("no game scene");
    return;
  }
  runtime->RunFrame();
  engine::Key heading = engine::Key::Right;
  runtime->input().InjectKey(heading, true);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 120 == 0) {
      runtime->input().InjectKey(heading, false);
      heading = heading == engine::Key::Right ? engine::Key::Left : engine::Key::Right;
      runtime->input().InjectKey(heading, true);
    }
    runtime->RunFrame();
  }
  CountFrames(state);
}
BENCHMARK(BM_GameSceneWalkingFrame);

}  // namespace

BENCHMARK_MAIN();
