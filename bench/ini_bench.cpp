// Reading settings.ini as it grows: the time per key stays the same (each key
// is found by hashing, not among the keys before it), whether the keys share
// a section or each has its own. Complexity() prints the fitted growth, O(N).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/IniFile.h"

namespace {

namespace fs = std::filesystem;

fs::path WriteSettings(std::int64_t keys, std::int64_t keysPerSection) {
  fs::path file = fs::temp_directory_path() / ("tinkerlight-ini-bench-" + std::to_string(getpid()) + ".ini");
  std::ofstream out(file, std::ios::trunc);
  for (std::int64_t key = 0; key < keys; ++key) {
    if (key % keysPerSection == 0) out << "[section" << key / keysPerSection << "]\n";
    out << "key" << key << " = " << key << '\n';
  }
  return file;
}

void Load(benchmark::State& state, std::int64_t keysPerSection) {
  const fs::path file = WriteSettings(state.range(0), keysPerSection);
  for (auto _ : state) benchmark::DoNotOptimize(engine::IniFile::Load(file));
  state.SetComplexityN(state.range(0));
  fs::remove(file);
}

void BM_LoadKeysInOneSection(benchmark::State& state) { Load(state, state.range(0)); }
void BM_LoadOneKeyASection(benchmark::State& state) { Load(state, 1); }

BENCHMARK(BM_LoadKeysInOneSection)
    ->RangeMultiplier(10)
    ->Range(500, 500'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneKeyASection)->RangeMultiplier(10)->Range(500, 500'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
