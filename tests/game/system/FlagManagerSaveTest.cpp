// The flag table writing through to the save data on a real store file.
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveDataFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/system/FlagManager.h"

using App::scripts::System::FlagManager;
using Define::Flag;

namespace {

// Adds a flag table to the save data scene. The log is the witness for the order of events, and
// the reopened file for what was flushed.
class FlagManagerSaveTest : public system_test::SaveDataFixture {
 protected:
  // Each call creates another object with its own table, so a test calls this once and keeps the
  // reference.
  FlagManager& Flags() { return runtime_.scene().CreateObject("Flags").AddComponent<FlagManager>(); }

  // Where the line holding `text` is in the log, or the end.
  std::ptrdiff_t LineOf(std::string_view text) const {
    // Both iterators below must come from the same container, so the lines are held in one local.
    const auto lines = log_.Lines();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return found - lines.begin();
  }
};

TEST_F(FlagManagerSaveTest, EveryChangeIsStoredThenFlushedToTheFile) {
  FlagManager& flags = Flags();
  // The order matters: the second case switches off the flag that the first one switched on, and
  // its log line expects True as the old value.
  const struct {
    bool flag;
    int stored;
    const char* storeLine;
    const char* flagLine;
  } cases[] = {
      {true, 1, "[SAVE][SetFlag]REPAIR_Rock00_DelRock", "[Flag][Rock00_DelRock][False -> True]"},
      {false, 0, "[SAVE][OffFlag]REPAIR_Rock00_DelRock", "[Flag][Rock00_DelRock][True -> False]"},
  };
  for (const auto& c : cases) {
    log_.Clear();
    flags.SetFlag(Flag::Rock00_DelRock, c.flag);
    runtime_.StepFrame();  // the step's saves are written at its end
    EXPECT_EQ(ReopenFile()->GetInt("REPAIR_Rock00_DelRock", -1), c.stored) << c.flagLine << ": flushed to the file";
    const auto storeLine = LineOf(c.storeLine);
    const auto flagLine = LineOf(c.flagLine);
    // A missing line gets the index one past the end. Once the flag line is known to exist, the
    // comparison below also proves that the store line was found.
    ASSERT_LT(flagLine, static_cast<std::ptrdiff_t>(log_.Lines().size())) << c.flagLine;
    EXPECT_LT(storeLine, flagLine) << "the save data has the flag before the table reports the change";
  }
}

// Uses a bare runtime instead of the fixture, because the fixture always creates a
// SaveDataManager.
TEST(FlagManagerWithoutSaveDataTest, KeepsTheFlagInMemoryAndSaysItIsNotSaved) {
  engine::CoreRuntime runtime;
  engine::LogCapture log;
  FlagManager& flags = runtime.scene().CreateObject("Flags").AddComponent<FlagManager>();
  flags.SetFlag(Flag::Rock00_DelRock, true);
  EXPECT_TRUE(flags.IsFlag(Flag::None));
  EXPECT_TRUE(flags.IsFlag(Flag::Rock00_DelRock));
  EXPECT_TRUE(log.Contains(
      "[Flag][Rock00_DelRock] cannot be saved: the scene has no SaveDataManager; it is kept in memory only"));
  EXPECT_TRUE(log.Contains("[Flag][Rock00_DelRock][False -> True]"));
}

}  // namespace
