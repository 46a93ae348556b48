/*
 * Checks how StopwatchPlayTime counts the time played and adds it to the total in the save data. A
 * test stores a starting total, creates the stopwatch, moves the fixture's clocks by hand and
 * calls UpdateTime, which brings the stored total up to date. Advance moves the wall clock and the
 * monotonic clock together, while moving one alone imitates a sleeping machine or a changed clock.
 * Totals are in milliseconds.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SaveDataFixture.h"
#include "game/system/StopwatchPlayTime.h"

using App::scripts::System::StopwatchPlayTime;
using std::chrono::milliseconds;
using system_test::SaveDataFixture;

namespace {

class StopwatchPlayTimeTest : public SaveDataFixture {
 protected:
  // Stores the total before the stopwatch is created, so that it starts from this value as it
  // would from an earlier session.
  StopwatchPlayTime& Start(int storedMilliseconds) {
    saveData_->SetPlayTime(storedMilliseconds);
    return runtime_.scene().CreateObject("PlayTime").AddComponent<StopwatchPlayTime>();
  }
};

// GetIntTime packs the same digits into one number, hours * 10000 + minutes * 100 + seconds:
// 3,723,000 ms is 1 h 2 min 3 s, which gives 10203. Parts of a second are dropped, so 59,999 ms
// shows 59 seconds, and hours grow past two digits when needed.
TEST_F(StopwatchPlayTimeTest, FormatsHoursMinutesAndSeconds) {
  const struct {
    int ticks;
    const char* text;
    int digits;
  } cases[] = {
      {3'723'000, "01:02:03", 10203},      {0, "00:00:00", 0},
      {360'000'000, "100:00:00", 1000000}, {59'999, "00:00:59", 59},
      {INT_MAX, "596:31:23", 5963123},
  };
  for (const auto& c : cases) {
    StopwatchPlayTime& stopwatch = Start(c.ticks);
    EXPECT_EQ(stopwatch.GetTime(), c.text) << c.ticks;
    EXPECT_EQ(stopwatch.GetIntTime(), c.digits) << c.ticks;
    EXPECT_TRUE(log_.Contains("[StopwatchPlayTime][GetTime]" + std::to_string(c.ticks)));
    // Removes this case's stopwatch before the next case creates its own.
    runtime_.scene().Destroy(stopwatch.gameObject());
  }
}

TEST_F(StopwatchPlayTimeTest, AddsWallClockTimeToWhatEarlierSessionsStored) {
  StopwatchPlayTime& stopwatch = Start(60'000);
  // Stops scaled game time. The 1,500 ms must still be added to the 60,000 already stored, even
  // across a frame.
  runtime_.clock().setTimeScale(0.0f);
  Advance(milliseconds(1'500));
  runtime_.StepFrame();
  stopwatch.UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), 61'500) << "frame time and its scale play no part";
  EXPECT_FALSE(ReopenFile()->HasKey("REPAIR_PlayTime")) << "counting does not flush";
}

TEST_F(StopwatchPlayTimeTest, ASaveBeforeTheStopwatchWokeKeepsTheStoredTime) {
  saveData_->SetPlayTime(90'000);
  // These five seconds pass before any stopwatch exists, so they must not turn up in the total.
  Advance(milliseconds(5'000));
  // A manager built in the same batch saves from its Awake before the stopwatch has woken.
  struct SavesOnWake : engine::Component {
    void Awake() override { App::scripts::System::SaveDataManager::I()->Save(); }
  };
  runtime_.scene().Instantiate(
      [](engine::GameObject& object) {
        // Added first so that it wakes first; the stopwatch then exists but has not yet read its
        // starting total.
        object.AddComponent<SavesOnWake>();
        object.AddComponent<StopwatchPlayTime>();
      },
      "Managers");
  EXPECT_EQ(saveData_->GetPlayTime(), 90'000);
  // 90,000 ms is 1 min 30 s, which packs to 130.
  EXPECT_EQ(StopwatchPlayTime::I()->GetIntTime(), 130);
}

// Four steps of 0.6 ms make 2.4 ms, stored as 2. Cutting each step to whole milliseconds would
// give 0 every time, so the remainder has to be carried from one update to the next.
TEST_F(StopwatchPlayTimeTest, FractionsOfAMillisecondAreNotLost) {
  StopwatchPlayTime& stopwatch = Start(0);
  for (int i = 0; i < 4; ++i) {
    Advance(std::chrono::microseconds(600));
    stopwatch.UpdateTime();
  }
  EXPECT_EQ(saveData_->GetPlayTime(), 2);
}

// Pausing stores the 4,000 ms so far, and resuming starts a new interval. The ten minutes between
// fall away, and the last second brings the total to 5,000.
TEST_F(StopwatchPlayTimeTest, TimeInTheBackgroundIsNotCounted) {
  Start(0);
  Advance(milliseconds(4'000));
  runtime_.scene().BroadcastApplicationPause(true);
  EXPECT_EQ(saveData_->GetPlayTime(), 4'000) << "the time up to the pause is stored";
  Advance(std::chrono::minutes(10));
  runtime_.scene().BroadcastApplicationPause(false);
  Advance(milliseconds(1'000));
  StopwatchPlayTime::I()->UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), 5'000);
}

TEST_F(StopwatchPlayTimeTest, AClockSetBackNeverTakesTimeAway) {
  StopwatchPlayTime& stopwatch = Start(10'000);
  // Moves the wall clock alone, by minus five seconds. The negative interval counts as zero.
  clock_.Advance(milliseconds(-5'000));
  stopwatch.UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), 10'000);
  // Measured from the old time, these 700 ms would still leave the clock 4,300 ms behind and add
  // nothing.
  Advance(milliseconds(700));
  stopwatch.UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), 10'700) << "counting goes on from the new time";
}

// Each interval counts at the lesser of the two clocks: the wall clock runs on
// while the machine sleeps and jumps when it is set; the monotonic one does neither.
TEST_F(StopwatchPlayTimeTest, CountsTheLesserOfTheWallAndMonotonicClocks) {
  using std::chrono::hours;
  const struct {
    const char* what;
    milliseconds wall, monotonic;
    int counted;
  } cases[] = {
      {"a machine that runs", milliseconds(1'500), milliseconds(1'500), 1'500},
      {"a laptop asleep for eight hours", hours(8) + milliseconds(2'000), milliseconds(2'000), 2'000},
      {"a wall clock set an hour forward", hours(1) + milliseconds(3'000), milliseconds(3'000), 3'000},
      {"a wall clock slowed by the network", milliseconds(999), milliseconds(1'000), 999},
  };
  // The two clocks are moved by different amounts within one interval. In the sleep case the wall
  // clock gains 8 h 2 s and the monotonic one 2 s, so 2,000 ms are added to the 10,000.
  for (const auto& c : cases) {
    StopwatchPlayTime& stopwatch = Start(10'000);
    clock_.Advance(c.wall);
    monotonic_.Advance(c.monotonic);
    stopwatch.UpdateTime();
    EXPECT_EQ(saveData_->GetPlayTime(), 10'000 + c.counted) << c.what;
    runtime_.scene().Destroy(stopwatch.gameObject());
  }
}

// Only 1,000 ms of room is left for the first 5,000. The second step shows that a full total stays
// where it is and does not wrap round to a negative one.
TEST_F(StopwatchPlayTimeTest, TheTotalStopsAtWhatTheSaveDataHolds) {
  StopwatchPlayTime& stopwatch = Start(INT_MAX - 1'000);
  Advance(milliseconds(5'000));
  stopwatch.UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), INT_MAX);
  EXPECT_EQ(stopwatch.GetTime(), "596:31:23");
  Advance(milliseconds(5'000));
  stopwatch.UpdateTime();
  EXPECT_EQ(saveData_->GetPlayTime(), INT_MAX);
}

TEST_F(StopwatchPlayTimeTest, ANegativeStoredTimeStartsFromZero) {
  // Written straight to the store so that the stopwatch meets a negative value as it starts.
  store_->SetInt("REPAIR_PlayTime", -5);
  StopwatchPlayTime& stopwatch = runtime_.scene().CreateObject("PlayTime").AddComponent<StopwatchPlayTime>();
  EXPECT_EQ(stopwatch.GetTime(), "00:00:00");
}

}  // namespace
