// Cost of the preferences store on the frame thread: a flush of one changed
// key, the end of a repair's step (its flag, the remaining-bug flag and the
// riddle flag saved together, once), beside a bare SQLite upsert+commit with
// the same durability settings, and reading the store at start-up.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How many keys the store benchmarks write before timing starts, and how many the start-up one
// reads back. BM_OpenAndRead80Keys has the number in its name.
constexpr int kStartupKeys = 80;

// A temporary directory that lasts as long as one benchmark function. Declare it before the store
// that uses it: locals are destroyed in reverse order, so the store goes first and its files are
// removed after it.
class BenchDir {
 public:
  BenchDir() : path_(fs::temp_directory_path() / ("tinkerlight-prefs-bench-" + std::to_string(getpid()))) {
    // The process id keeps two running programs apart, but the benchmarks of one process share
    // this path. Clearing it gives each an empty directory, and means that two BenchDir objects
    // must not be alive at once.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchDir() { fs::remove_all(path_); }
  // A copy would delete the directory while the other object still uses it.
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  fs::path File(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string FlagKey(int i) { return "REPAIR_Flag" + std::to_string(i); }

// Per-call durations, reported as median, 99th percentile and worst case.
class Samples {
 public:
  void Add(Clock::duration d) { ms_.push_back(std::chrono::duration<double, std::milli>(d).count()); }
  void Report(benchmark::State& state) {
    // Without samples there is no last element to read, so no counters are set.
    if (ms_.empty()) return;
    std::sort(ms_.begin(), ms_.end());
    // Both are read by index from the sorted list. Of 2000 samples the median is number 1000
    // counting from 0, the upper of the two middle ones, and the 99th percentile is number 1980,
    // with 19 after it.
    state.counters["median_ms"] = ms_[ms_.size() / 2];
    state.counters["p99_ms"] = ms_[std::min(ms_.size() - 1, ms_.size() * 99 / 100)];
    state.counters["max_ms"] = ms_.back();
  }

 private:
  std::vector<double> ms_;
};

void BM_FlushOneChangedKey(benchmark::State& state) {
  BenchDir dir;
  auto store = engine::PreferencesStore::Open(dir.File("prefs.sqlite"));
  for (int i = 0; i < kStartupKeys; ++i) store->SetInt(FlagKey(i), 0);
  store->Flush();
  Samples samples;
  int value = 0;
  for (auto _ : state) {
    // The number rises each time, so the key differs from what the last flush saved. Setting it
    // stays outside the sample.
    store->SetInt("REPAIR_PlayTime", ++value);
    const auto start = Clock::now();
    const bool ok = store->Flush();
    samples.Add(Clock::now() - start);
    if (!ok) state.SkipWithError("flush failed");
  }
  samples.Report(state);
}
// The fixed count gives the percentiles the same number of samples on a fast machine and a slow
// one.
BENCHMARK(BM_FlushOneChangedKey)->Iterations(2000)->Unit(benchmark::kMillisecond);

// A repair asks three times for a save within one step; the step's end writes them in one transaction.
void BM_RepairStepEnd(benchmark::State& state) {
  BenchDir dir;
  auto store = engine::PreferencesStore::Open(dir.File("prefs.sqlite"));
  for (int i = 0; i < kStartupKeys; ++i) store->SetInt(FlagKey(i), 0);
  store->Flush();
  Samples samples;
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (const int flag : {1, 2, 3}) {
      // The flags flip between 1 and 0 from one iteration to the next, starting with 1 over the
      // zeros stored above, so each step has changed flags to save.
      store->SetInt(FlagKey(flag), value % 2);
      store->SetInt("REPAIR_PlayTime", value);
      store->RequestFlush();
    }
    const auto start = Clock::now();
    store->FlushAtEndOfStep();
    samples.Add(Clock::now() - start);
    // The call's own outcome is not looked at here; changes still unsaved after it mean that the
    // save failed.
    if (store->HasUnsavedChanges()) state.SkipWithError("flush failed");
  }
  samples.Report(state);
}
BENCHMARK(BM_RepairStepEnd)->Iterations(1000)->Unit(benchmark::kMillisecond);

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a prepared statement once and resets it so that the next iteration can run it again. It
// suits only statements that return no rows, since a row would give SQLITE_ROW and count as a
// failure.
bool Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// The floor: what SQLite itself needs for one durable upsert.
void BM_BareSqliteUpsertCommit(benchmark::State& state) {
  BenchDir dir;
  sqlite3* db = nullptr;
  sqlite3_open(dir.File("bare.sqlite").c_str(), &db);
  Exec(db, "PRAGMA journal_mode = WAL");
  // In WAL mode FULL syncs the log at every commit. With automatic checkpoints off, no commit also
  // pays for copying the log back into the database.
  Exec(db, "PRAGMA synchronous = FULL");
  sqlite3_wal_autocheckpoint(db, 0);
  Exec(db, "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  // The statements are prepared once, before the loop, so the samples leave out parsing the SQL.
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  Samples samples;
  int value = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    bool ok = Step(begin);
    // SQLITE_STATIC spares SQLite a copy, as a literal outlives the statement. The table starts
    // empty, so the first iteration inserts the row and later ones update it.
    sqlite3_bind_text(upsert, 1, "REPAIR_PlayTime", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, ++value);
    ok = ok && Step(upsert) && Step(commit);
    samples.Add(Clock::now() - start);
    if (!ok) state.SkipWithError("commit failed");
  }
  samples.Report(state);
  // The statements go first, because sqlite3_close refuses a connection that still has some.
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsertCommit)->Iterations(2000)->Unit(benchmark::kMillisecond);

// Start-up: open the store and read the values the game looks at first.
void BM_OpenAndRead80Keys(benchmark::State& state) {
  BenchDir dir;
  const fs::path file = dir.File("prefs.sqlite");
  {
    // The inner scope ends this store before the timed loop opens the same file.
    auto store = engine::PreferencesStore::Open(file);
    for (int i = 0; i < kStartupKeys; ++i) store->SetInt(FlagKey(i), i % 2);
    store->Flush();
  }
  std::vector<std::string> keys;
  keys.reserve(kStartupKeys);
  // Built ahead so that making the strings is not timed.
  for (int i = 0; i < kStartupKeys; ++i) keys.push_back(FlagKey(i));
  Samples samples;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto store = engine::PreferencesStore::Open(file);
    int on = 0;
    for (const auto& key : keys) on += store->GetInt(key);
    // Taken before the store is destroyed at the end of the iteration, so closing it is not
    // counted.
    const auto elapsed = Clock::now() - start;
    samples.Add(elapsed);
    // UseManualTime makes the library report this time, the same one the samples hold, in place of
    // the whole loop body.
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    benchmark::DoNotOptimize(on);
  }
  samples.Report(state);
}
BENCHMARK(BM_OpenAndRead80Keys)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
