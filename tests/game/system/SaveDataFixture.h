#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "TempDir.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferencesFlusher.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/MonotonicClock.h"
#include "game/system/SaveDataManager.h"

namespace system_test {

// 2020-03-07 15:30:12 in Tokyo, where these tests pretend to run.
inline engine::WallClock::TimePoint SnapshotMoment() {
  using namespace std::chrono;
  return sys_days{year{2020} / March / 7} + hours{6} + minutes{30} + seconds{12};
}

// A game scene with the save data on a real store file, hand-driven wall and
// monotonic clocks and a fixed time zone.
class SaveDataFixture : public ::testing::Test {
 protected:
  SaveDataFixture() {
    setenv("TZ", "JST-9", 1);
    tzset();
    runtime_.UseWallClock(clock_);
    runtime_.AddParticipant(flusher_);
    saveData_ = &runtime_.scene().CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
  }

  // Time passing on a machine that runs, with its wall clock left alone.
  void Advance(std::chrono::nanoseconds by) {
    clock_.Set(clock_.UtcNow() + std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(by));
    monotonic_.Advance(by);
  }

  std::unique_ptr<engine::PreferencesStore> ReopenFile() const { return engine::PreferencesStore::Open(file_); }

  testing_support::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite";
  std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::Open(file_);
  engine::ServiceScope<engine::PreferencesStore> storeScope_{*store_};
  engine::ManualWallClock clock_{SnapshotMoment()};
  App::scripts::System::ManualMonotonicClock monotonic_;
  engine::ServiceScope<App::scripts::System::MonotonicClock> monotonicScope_{monotonic_};
  engine::CoreRuntime runtime_;
  // Writes each step's saves at its end, as the program does.
  engine::PreferencesFlusher flusher_;
  engine::LogCapture log_;
  App::scripts::System::SaveDataManager* saveData_ = nullptr;
};

}  // namespace system_test
