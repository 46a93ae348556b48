// What the game's own movie costs, on the movie the build makes
// (<build>/assets/movie/tinkerlight.webm):
// - opening it (the count of its pictures reads the whole file, without decoding);
// - decoding one picture into ARGB, the worker thread's work for each;
// - the frame thread's part of a game frame while it plays: moving the frame
//   on, taking the decoded picture and copying it into the shown Picture;
// - the peak memory of the process (counter "peak_rss_mb") after the movie
//   has played through once, decoded ahead into its bounded queue.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/render/Picture.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"

namespace {

const std::string kMovie = TINKERLIGHT_BENCH_MOVIE_FILE;

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenMovie(benchmark::State& state) {
  for (auto _ : state) {
    engine::VideoPlayer player(kMovie);
    benchmark::DoNotOptimize(player.frameCount());
  }
}
BENCHMARK(BM_OpenMovie)->Unit(benchmark::kMillisecond);

void BM_DecodeOnePicture(benchmark::State& state) {
  std::string error;
  auto file = engine::VideoFile::Open(kMovie, error);
  if (file == nullptr) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::uint32_t> pixels;
  for (auto _ : state) {
    if (file->Next(pixels, error) != engine::VideoFile::Read::Picture) file->Rewind(error);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_DecodeOnePicture)->Unit(benchmark::kMicrosecond);

void BM_FrameWhilePlaying(benchmark::State& state) {
  engine::VideoPlayer player(kMovie);
  player.setLooping(true);
  player.Play();
  engine::Picture shown(player.width(), player.height());
  std::uint64_t revision = 0;
  for (auto _ : state) {
    player.Advance(engine::FrameClock::kStep);
    if (player.pictureRevision() != revision && !player.picture().empty()) {
      shown.ReplaceRows(player.picture());
      revision = player.pictureRevision();
    }
    benchmark::DoNotOptimize(shown.revision());
  }
}
BENCHMARK(BM_FrameWhilePlaying)->Unit(benchmark::kMicrosecond);

void BM_PlayThroughPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    engine::VideoPlayer player(kMovie);
    player.Play();
    for (std::int64_t i = 0; i < player.frameCount(); ++i) {
      player.StepForward();
      player.WaitForCurrentPicture();
    }
  }
  state.counters["peak_rss_mb"] = PeakRssMegabytes();
}
BENCHMARK(BM_PlayThroughPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
