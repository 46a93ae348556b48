// What a log line costs the frame thread with the log file open. Each line is
// flushed to the file as it is logged (a killed game keeps its last lines);
// the game logs about one line every three frames while played, more while a
// scene loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

void BM_LogLineToFile(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("tinkerlight-log-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  engine::Log::OpenFile((dir / "tinkerlight.log").string());
  int line = 0;
  for (auto _ : state) engine::Log::Debugf("[Bench] a line of about the usual length, number {}", ++line);
  engine::Log::CloseFile();
  fs::remove_all(dir);
}
BENCHMARK(BM_LogLineToFile);

}  // namespace

BENCHMARK_MAIN();
