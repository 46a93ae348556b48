/*
 * Checks how flags are held in memory, written to the preferences store, logged and flushed. A
 * change made through SetFlag reaches the store and the log at once, but the flush waits for the
 * end of the runtime's step, so several changes in one step cost one flush. The fixture wraps the
 * in-memory store to count flushes and captures the log, and the tests compare both before and
 * after a step. The last tests derive the two remaining-bug flags from a counter that the caller
 * supplies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesFlusher.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"

namespace {

using App::scripts::System::FlagManager;
using App::scripts::System::SaveDataManager;
using Define::Flag;

// The in-memory store, counting its flushes.
class CountingStore final : public engine::PreferencesStore {
 public:
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  int GetInt(std::string_view key, int fallback) const override { return inner_->GetInt(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_->GetString(key, fallback);
  }
  void SetInt(std::string_view key, int value) override { inner_->SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner_->SetString(key, value); }
  void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  bool Flush() override {
    // Counted before the call is passed on, so a flush that fails in the inner store counts too.
    ++flushes;
    return inner_->Flush();
  }
  const std::filesystem::path& recoveredFrom() const override { return inner_->recoveredFrom(); }

  int flushes = 0;

 private:
  std::unique_ptr<engine::PreferencesStore> inner_ = engine::PreferencesStore::InMemory();
};

class FlagManagerTest : public ::testing::Test {
 protected:
  FlagManagerTest() {
    runtime.AddParticipant(flusher);
    engine::Scene& scene = runtime.scene();
    // Creating the managers already turns None on, which writes to the store and logs a line.
    scene.Instantiate(
        [](engine::GameObject& o) {
          o.AddComponent<SaveDataManager>();
          o.AddComponent<FlagManager>();
        },
        "System");
    flags = FlagManager::I();
  }

  // Counts flag changes only: the [SAVE] lines do not contain this text.
  std::size_t FlagLines() const { return log.Count("[Flag]["); }

  // The order of these members matters. The store is registered as a service and the log is being
  // captured before the constructor body creates the managers, so the writes and lines of their
  // creation are seen as well.
  CountingStore store;
  engine::ServiceScope<engine::PreferencesStore> storeScope{store};
  engine::CoreRuntime runtime;
  engine::PreferencesFlusher flusher;
  engine::LogCapture log;
  FlagManager* flags = nullptr;
};

TEST_F(FlagManagerTest, CreationHoldsEveryFlagInOrderWithOnlyNoneOnAndStored) {
  ASSERT_NE(flags, nullptr);
  const auto& list = flags->FlagList();
  ASSERT_EQ(list.size(), 77u);
  EXPECT_EQ(list.front().FlagID, Flag::None);
  EXPECT_EQ(list.back().FlagID, Flag::ClearedAddPlayer);
  // A flag's place in the list equals its enum value, from 0 for None to 76 for ClearedAddPlayer.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(list[i].FlagID), i);
  EXPECT_EQ(flags->ToFlagList(true), std::vector<Flag>{Flag::None});
  EXPECT_EQ(flags->ToFlagList(false).size(), 76u);
  EXPECT_EQ(flags->ToAllFlagList().size(), 77u);
  // The fallback differs from the expected value, so a missing key fails the check. Where 0 is
  // expected below, the fallback is 1 for the same reason.
  EXPECT_EQ(store.GetInt("REPAIR_None", 0), 1);
  runtime.StepFrame();
  EXPECT_EQ(store.flushes, 1) << "written at the end of the step";
  EXPECT_TRUE(log.Contains("[Flag][None][False -> True]"));
}

TEST_F(FlagManagerTest, AnEffectiveChangeStoresSavesAndLogsOnce) {
  // Flushes what creation wrote, so that it is not counted with the change made below.
  runtime.StepFrame();
  const int before = store.flushes;
  flags->SetFlag(Flag::Rock00_DelRock, true);
  EXPECT_TRUE(flags->IsFlag(Flag::Rock00_DelRock));
  EXPECT_EQ(store.GetInt("REPAIR_Rock00_DelRock", 0), 1);
  runtime.StepFrame();
  EXPECT_EQ(store.flushes, before + 1);
  EXPECT_TRUE(log.Contains("[SAVE][SetFlag]REPAIR_Rock00_DelRock"));
  EXPECT_TRUE(log.Contains("[Flag][Rock00_DelRock][False -> True]"));

  // The same value again: no store, no save, no log line.
  const std::size_t lines = log.Lines().size();
  flags->SetFlag(Flag::Rock00_DelRock, true);
  runtime.StepFrame();
  EXPECT_EQ(store.flushes, before + 1);
  // The total number of lines is compared, which covers the [SAVE] line as well as the [Flag]
  // line.
  EXPECT_EQ(log.Lines().size(), lines);

  flags->SetFlag(Flag::Rock00_DelRock, false);
  EXPECT_FALSE(flags->IsFlag(Flag::Rock00_DelRock));
  EXPECT_EQ(store.GetInt("REPAIR_Rock00_DelRock", 1), 0);
  EXPECT_TRUE(log.Contains("[SAVE][OffFlag]REPAIR_Rock00_DelRock"));
  EXPECT_TRUE(log.Contains("[Flag][Rock00_DelRock][True -> False]"));
}

TEST_F(FlagManagerTest, NoneIsObeyedLikeAnyFlag) {
  // None is the one flag that is on after creation, so only switching it off is a visible change.
  flags->SetFlag(Flag::None, false);
  EXPECT_FALSE(flags->IsFlag(Flag::None));
  EXPECT_EQ(store.GetInt("REPAIR_None", 1), 0);
}

TEST_F(FlagManagerTest, AValueWithoutAnEntryIsOffAndIgnored) {
  // The table ends at 76, which makes 77 the first value without an entry.
  const auto stranger = static_cast<Flag>(77);
  runtime.StepFrame();
  const int before = store.flushes;
  flags->SetFlag(stranger, true);
  runtime.StepFrame();
  EXPECT_FALSE(flags->IsFlag(stranger));
  EXPECT_EQ(store.flushes, before);
}

// A repair turns on its flag, the remaining-bug flag and the riddle's flag
// in one step: one transaction, written before the next step begins.
TEST_F(FlagManagerTest, TheChangesOfOneStepAreWrittenInOneFlush) {
  runtime.StepFrame();
  const int before = store.flushes;
  flags->SetFlag(Flag::Rock00_DelRock, true);
  flags->SetFlag(Flag::LeftBugOne, true);
  flags->SetFlag(Flag::DelBugy, true);
  EXPECT_EQ(store.flushes, before) << "nothing is written in the middle of the step";
  runtime.StepFrame();
  EXPECT_EQ(store.flushes, before + 1);
  runtime.StepFrame();
  EXPECT_EQ(store.flushes, before + 1) << "a step without changes writes nothing";
}

TEST_F(FlagManagerTest, ListsSetFlagsInListOrderAndReadBackInTableOrder) {
  // Event01 is given first and twice. The changes follow the given order, while ToFlagList walks
  // the table, where DelBugy comes earlier, and returns Event01 once.
  flags->SetFlag(std::vector<Flag>{Flag::Event01, Flag::DelBugy, Flag::Event01}, true);
  EXPECT_EQ(flags->ToFlagList(true), (std::vector<Flag>{Flag::None, Flag::DelBugy, Flag::Event01}));
  const auto lines = log.Lines();
  const auto at = [&](std::string_view text) {
    // A text that is not found yields the end iterator, so a missing Event01 line fails the
    // comparison below.
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_LT(at("[Flag][Event01]"), at("[Flag][DelBugy]"));
}

struct BugCase {
  const char* name;
  friend void PrintTo(const BugCase& c, std::ostream* os) { *os << c.name; }
  int bugs;
  bool leftBugOne;
  bool leftBugZero;
};

class BugNumFlagTest : public FlagManagerTest, public ::testing::WithParamInterface<BugCase> {};

TEST_P(BugNumFlagTest, RemainingBugFlagsFollowTheCount) {
  const BugCase& c = GetParam();
  // Start from the opposite of the expected values, so both flags have to change where they can.
  flags->SetFlag(Flag::LeftBugOne, !c.leftBugOne);
  flags->SetFlag(Flag::LeftBugZero, !c.leftBugZero);
  // Drops the lines of the preparation above, which would otherwise be counted among the changes.
  log.Clear();
  flags->SetBugCounter([&] { return c.bugs; });
  flags->UpdateBugNumFlag();
  EXPECT_EQ(flags->IsFlag(Flag::LeftBugOne), c.leftBugOne);
  EXPECT_EQ(flags->IsFlag(Flag::LeftBugZero), c.leftBugZero);
  std::vector<std::string> changes;
  for (const std::string& line : log.Lines()) {
    // Cuts off whatever stands before the tag, so the comparison does not depend on a line's
    // prefix.
    if (line.find("[Flag][") != std::string::npos) changes.push_back(line.substr(line.find("[Flag][")));
  }
  // Both flags change once, LeftBugOne first. With one bug left that gives LeftBugOne from False
  // to True, then LeftBugZero from True to False.
  EXPECT_EQ(changes, (std::vector<std::string>{
                         std::string("[Flag][LeftBugOne][") + (c.leftBugOne ? "False -> True]" : "True -> False]"),
                         std::string("[Flag][LeftBugZero][") + (c.leftBugZero ? "False -> True]" : "True -> False]")}));

  // Nothing changed since: recomputing writes nothing.
  log.Clear();
  flags->UpdateBugNumFlag();
  EXPECT_EQ(FlagLines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, BugNumFlagTest,
                         ::testing::Values(BugCase{"TwoBugs", 2, false, false}, BugCase{"OneBug", 1, true, false},
                                           BugCase{"NoBug", 0, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FlagManagerTest, WithoutABugCounterTheRemainingBugFlagsStay) {
  // A missing counter must not pass for a count of zero, which would turn LeftBugZero on. The flag
  // stays off and the log says why.
  flags->UpdateBugNumFlag();
  EXPECT_FALSE(flags->IsFlag(Flag::LeftBugZero));
  EXPECT_TRUE(log.Contains("no bug counter"));
}

}  // namespace
