/*
 * Checks the save data against a real store file: single values and flags under their keys, and
 * numbered slots that snapshot the whole flag table as JSON. Setters are visible through the store
 * at once but reach the file when a step ends, so tests that reopen the file call StepFrame first.
 * Slots work on a list that LoadFromPrefs reads from the store; saving a slot writes the store
 * without updating that list, so the list has to be loaded before a save and again afterwards to
 * show it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "SaveDataFixture.h"
#include "game/system/PlayerPlace.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"

using App::scripts::System::SaveDataManager;
using App::scripts::System::StopwatchPlayTime;
using Define::Flag;
using system_test::SaveDataFixture;

namespace {

using SaveDataManagerTest = SaveDataFixture;

std::vector<Flag> AllFlags() {
  std::vector<Flag> all;
  for (const auto& entry : Brindle::Utility::EnumTable<Flag>()) all.push_back(entry.value);
  return all;
}

TEST_F(SaveDataManagerTest, AFreshInstallHasTheDefaults) {
  EXPECT_EQ(saveData_->GetName(), "KOVA");
  EXPECT_EQ(saveData_->GetSE(), 5);
  EXPECT_EQ(saveData_->GetBGM(), 5);
  EXPECT_EQ(saveData_->GetPlayTime(), 0);
  EXPECT_EQ(saveData_->GetMemo(0), "");
  // Nothing has been stored yet, so asking for the whole flag table still yields an empty list.
  EXPECT_TRUE(saveData_->Load(AllFlags()).empty());
}

// The player's place is ours, beside the design's keys: it reaches the file
// with the step's flush, every way of facing comes back as it went in.
TEST_F(SaveDataManagerTest, ThePlayersPlaceIsWrittenWithTheStepsFlushAndReadBack) {
  using Place = App::scripts::System::PlayerPlace;
  EXPECT_FALSE(saveData_->GetPlayerPlace().has_value()) << "none on a fresh install";
  for (const auto facing : {Place::Facing::Down, Place::Facing::Left, Place::Facing::Up, Place::Facing::Right}) {
    saveData_->SetPlayerPlace({{12.25f, -30.5f}, facing});
    runtime_.StepFrame();
    // Reading through a second store opened on the same file shows that the value was really
    // flushed, not just held by the first store.
    const auto stored = ReopenFile()->GetString(Place::kKey);
    std::string why;
    const auto read = Place::FromText(stored, why);
    ASSERT_TRUE(read.has_value()) << stored << ": " << why;
    EXPECT_EQ(read->facing, facing);
    EXPECT_FLOAT_EQ(read->position.x, 12.25f);
    EXPECT_FLOAT_EQ(read->position.y, -30.5f);
  }
  // Well-formed JSON without the expected fields counts as no place at all, and the log says why
  // it was passed over.
  store_->SetString(Place::kKey, "{}");
  EXPECT_FALSE(saveData_->GetPlayerPlace().has_value());
  EXPECT_TRUE(log_.Contains("[SAVE][PlayerPlace] the stored place {} is ignored"));
}

TEST_F(SaveDataManagerTest, FlagsAreStoredAsOneOrZeroUnderTheirNames) {
  saveData_->SetFlag(Flag::Rock00_DelRock);
  EXPECT_TRUE(saveData_->IsFlag(Flag::Rock00_DelRock)) << "readable before any flush";
  EXPECT_EQ(store_->GetInt("REPAIR_Rock00_DelRock", -1), 1);
  EXPECT_TRUE(log_.Contains("[SAVE][SetFlag]REPAIR_Rock00_DelRock"));
  // Switching a flag off stores a 0 instead of removing the key, as the -1 default in the check
  // below would reveal.
  saveData_->OffFlag(Flag::Rock00_DelRock);
  EXPECT_FALSE(saveData_->IsFlag(Flag::Rock00_DelRock));
  EXPECT_EQ(store_->GetInt("REPAIR_Rock00_DelRock", -1), 0);
  EXPECT_TRUE(log_.Contains("[SAVE][OffFlag]REPAIR_Rock00_DelRock"));
  store_->SetInt("REPAIR_COMMAND_ADD_Player", 7);
  EXPECT_TRUE(saveData_->IsFlag(Flag::COMMAND_ADD_Player)) << "any value but 0 is on";
}

TEST_F(SaveDataManagerTest, LoadListsTheStoredFlagsInTheOrderAskedAndLogsEach) {
  // Set in a different order from the one asked for below, so the result shows that the request
  // decides the order. Event00 is stored as 0 and IsStart is not stored at all; both are left out.
  for (Flag f : {Flag::Event01, Flag::None, Flag::AddPlayer}) saveData_->SetFlag(f);
  saveData_->OffFlag(Flag::Event00);
  log_.Clear();
  const std::vector<Flag> asked = {Flag::AddPlayer, Flag::Event00, Flag::None, Flag::Event01, Flag::IsStart};
  EXPECT_EQ(saveData_->Load(asked), (std::vector<Flag>{Flag::AddPlayer, Flag::None, Flag::Event01}));
  EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"[SAVE][LOAD]REPAIR_AddPlayer", "[SAVE][LOAD]REPAIR_None",
                                                    "[SAVE][LOAD]REPAIR_Event01"}));
}

TEST_F(SaveDataManagerTest, NameVolumesAndMemoPagesHaveTheirKeysAndLogLines) {
  saveData_->SetName("TAFO");
  saveData_->SetSE(3);
  saveData_->SetBGM(0);
  // The log keeps the player's name out, as the analytics hits do.
  EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"[SAVE][NAME]REPAIR_NAME : {0}", "[SAVE][SE]REPAIR_SE : 3",
                                                    "[SAVE][BGM]REPAIR_BGM : 0"}));
  EXPECT_EQ(saveData_->GetName(), "TAFO");
  EXPECT_EQ(saveData_->GetSE(), 3);
  EXPECT_EQ(saveData_->GetBGM(), 0) << "a stored 0 is not the default";
  log_.Clear();
  // The page number becomes part of the key, so page 1 stays empty while page 2 is filled. Unlike
  // the other setters here, this one logs nothing.
  saveData_->SetMemo(R"({"page":1})", 2);
  EXPECT_EQ(store_->GetString("REPAIR_Memo_2"), R"({"page":1})");
  EXPECT_EQ(saveData_->GetMemo(2), R"({"page":1})");
  EXPECT_EQ(saveData_->GetMemo(1), "");
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveDataManagerTest, PlayTimeIsKeptWithinWhatThirtyTwoBitsHold) {
  const std::pair<std::int64_t, int> cases[] = {
      {3'723'000, 3'723'000},
      {INT_MAX, INT_MAX},
      {std::int64_t{INT_MAX} + 1, INT_MAX},    // would wrap to a negative value
      {std::int64_t{1} << 32, INT_MAX},        // would wrap to 0
      {(std::int64_t{1} << 32) + 5, INT_MAX},  // would wrap to 5
  };
  // Values above INT_MAX are clamped instead of cut to their low 32 bits. The getter is checked as
  // well as the store, since both have to agree.
  for (const auto& [ticks, stored] : cases) {
    saveData_->SetPlayTime(ticks);
    EXPECT_EQ(store_->GetInt("REPAIR_PlayTime"), stored) << ticks;
    EXPECT_EQ(saveData_->GetPlayTime(), stored) << ticks;
  }
  // Put into the store directly, past the setter, to show that reading has its own lower bound of
  // 0.
  store_->SetInt("REPAIR_PlayTime", -5);
  EXPECT_EQ(saveData_->GetPlayTime(), 0);
}

TEST_F(SaveDataManagerTest, SaveBringsThePlayTimeUpToDateAndFlushes) {
  runtime_.scene().CreateObject("PlayTime").AddComponent<StopwatchPlayTime>();
  saveData_->SetFlag(Flag::Rock00_DelRock);
  EXPECT_FALSE(ReopenFile()->HasKey("REPAIR_Rock00_DelRock"));
  // Moves the monotonic clock as well as the wall clock, so the stopwatch has 2500 ms to report
  // when Save asks for it.
  Advance(std::chrono::milliseconds(2500));
  saveData_->Save();
  EXPECT_FALSE(ReopenFile()->HasKey("REPAIR_Rock00_DelRock")) << "not in the middle of the step";
  runtime_.StepFrame();  // the step's saves are written at its end
  auto onDisk = ReopenFile();
  EXPECT_EQ(onDisk->GetInt("REPAIR_Rock00_DelRock"), 1);
  EXPECT_EQ(onDisk->GetInt("REPAIR_PlayTime"), 2500);
}

TEST_F(SaveDataManagerTest, SaveWithoutAStopwatchOnlyFlushes) {
  saveData_->SetName("TAFO");
  // Time passes so that there would be something to record; with no stopwatch in the scene the
  // play time key must not appear at all.
  Advance(std::chrono::seconds(9));
  saveData_->Save();
  EXPECT_FALSE(ReopenFile()->HasKey("REPAIR_NAME")) << "not in the middle of the step";
  runtime_.StepFrame();  // the step's saves are written at its end
  auto onDisk = ReopenFile();
  EXPECT_EQ(onDisk->GetString("REPAIR_NAME"), "TAFO");
  EXPECT_FALSE(onDisk->HasKey("REPAIR_PlayTime"));
}

TEST_F(SaveDataManagerTest, DeleteRemovesEveryKey) {
  saveData_->SetFlag(Flag::IsStart);
  saveData_->SetName("TAFO");
  saveData_->SetMemo("{}", 0);
  saveData_->Save();
  saveData_->Delete();
  EXPECT_FALSE(saveData_->IsFlag(Flag::IsStart));
  EXPECT_EQ(saveData_->GetName(), "KOVA");
  EXPECT_EQ(saveData_->GetMemo(0), "");
  // Without this second save and a finished step, the file would lack the key simply because
  // nothing had been written to it yet.
  saveData_->Save();
  runtime_.StepFrame();
  EXPECT_FALSE(ReopenFile()->HasKey("REPAIR_NAME"));
}

// Builds the expected text by hand, so that field order and spacing are compared exactly. There
// are 77 flags, 0 to 76, and each one is listed whether on or off. The date is the fixture's fixed
// moment, 06:30:12 UTC, shown as 15:30:12 in its time zone.
std::string ExpectedSlotJson(int index, const std::vector<Flag>& on) {
  std::string keys, values;
  for (int i = 0; i <= 76; ++i) {
    const bool isOn = std::find(on.begin(), on.end(), static_cast<Flag>(i)) != on.end();
    keys += (i ? "," : "") + std::to_string(i);
    // The std::string is needed here: both operands would otherwise be character pointers, which
    // cannot be added.
    values += std::string(i ? "," : "") + (isOn ? "true" : "false");
  }
  return R"({"Date":"2020_0307_1530_12","Index":)" + std::to_string(index) + R"(,"KeyList":[)" + keys +
         R"(],"ValueList":[)" + values + "]}";
}

TEST_F(SaveDataManagerTest, ASlotIsOneLineOfJsonWithItsFieldsInOrder) {
  saveData_->SetFlag(Flag::None);
  saveData_->SetFlag(Flag::ClearedAddPlayer);
  // A flag stored as 0 and flags never stored must come out alike, as false.
  saveData_->OffFlag(Flag::IsStart);
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  EXPECT_EQ(store_->GetString("SLOT_0"), ExpectedSlotJson(0, {Flag::None, Flag::ClearedAddPlayer}));
}

TEST_F(SaveDataManagerTest, SaveSlotTakesTheFirstFreeIndexAndLeavesTheListAlone) {
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  // The free index is looked up in the loaded list, so without this reload the next save would see
  // slot 0 as free and choose it again.
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  saveData_->LoadFromPrefs();
  ASSERT_TRUE(saveData_->SlotList()[0] && saveData_->SlotList()[1]);
  saveData_->SaveSlot();
  EXPECT_TRUE(store_->HasKey("SLOT_2"));
  EXPECT_FALSE(saveData_->SlotList()[2]) << "callers reload with LoadFromPrefs";
  EXPECT_FALSE(store_->HasKey("SLOT_3"));
}

TEST_F(SaveDataManagerTest, WithEverySlotTakenSaveSlotOverwritesTheFirst) {
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  const std::string old = store_->GetString("SLOT_0");
  // Together with SLOT_0 this fills all 100 slots. The copies share the old text, so a change to
  // SLOT_0 can be told from one elsewhere.
  for (int i = 1; i < 100; ++i) store_->SetString(SaveDataManager::SlotKey(i), old);
  // One minute turns 1530_12 into 1531_12, so the date alone shows that slot 0 was rewritten.
  Advance(std::chrono::minutes(1));
  saveData_->SetFlag(Flag::Event02);
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  EXPECT_NE(store_->GetString("SLOT_0"), old);
  EXPECT_NE(store_->GetString("SLOT_0").find("\"Date\":\"2020_0307_1531_12\""), std::string::npos);
  EXPECT_EQ(store_->GetString("SLOT_99"), old);
}

TEST_F(SaveDataManagerTest, LoadSlotStoresEveryValueOfTheSnapshot) {
  saveData_->SetFlag(Flag::Rock00_DelRock);
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  // Both flags now differ from the snapshot, one in each direction. Loading has to write the false
  // values too, or Event03 would stay on.
  saveData_->OffFlag(Flag::Rock00_DelRock);
  saveData_->SetFlag(Flag::Event03);
  saveData_->LoadFromPrefs();
  log_.Clear();
  saveData_->LoadSlot(0);
  EXPECT_TRUE(saveData_->IsFlag(Flag::Rock00_DelRock));
  EXPECT_FALSE(saveData_->IsFlag(Flag::Event03));
  // Clearing the log just before LoadSlot leaves its own writes to count: one line for each of the
  // 77 flags, on or off.
  EXPECT_EQ(log_.Count("[SAVE][SetFlag]") + log_.Count("[SAVE][OffFlag]"), 77u);
}

TEST_F(SaveDataManagerTest, DeleteSlotRemovesOnlyAnExistingSlot) {
  saveData_->LoadFromPrefs();
  saveData_->SaveSlot();
  saveData_->LoadFromPrefs();
  // An empty slot and an index outside the list are both ignored quietly, whereas LoadSlot throws
  // for them. Deleting slot 0 below clears its key and its list entry together, without a reload.
  saveData_->DeleteSlot(5);
  saveData_->DeleteSlot(-1);
  EXPECT_TRUE(store_->HasKey("SLOT_0"));
  EXPECT_TRUE(saveData_->SlotList()[0]);
  saveData_->DeleteSlot(0);
  EXPECT_FALSE(store_->HasKey("SLOT_0"));
  EXPECT_FALSE(saveData_->SlotList()[0]);
}

TEST_F(SaveDataManagerTest, SlotMisuseIsAProgrammingError) {
  EXPECT_THROW(saveData_->SaveSlot(), std::logic_error) << "before LoadFromPrefs";
  saveData_->LoadFromPrefs();
  // -1 and 100 lie outside the list, while 0 and 5 are valid positions that hold no slot. Both
  // kinds of misuse throw the same exception.
  for (int index : {-1, 0, 5, 100}) EXPECT_THROW(saveData_->LoadSlot(index), std::logic_error) << index;
}

TEST_F(SaveDataManagerTest, AnUnreadableSlotIsReportedAndLeftEmpty) {
  // Each text breaks one rule: it is not JSON, not an object, has Index as a string, names flag 77
  // when the last is 76, has two keys for one value, uses a number for a boolean, or lacks Date.
  const char* broken[] = {
      "not json",
      "[1,2]",
      R"({"Date":"x","Index":"3","KeyList":[],"ValueList":[]})",
      R"({"Date":"x","Index":3,"KeyList":[0,77],"ValueList":[true,false]})",
      R"({"Date":"x","Index":3,"KeyList":[0,1],"ValueList":[true]})",
      R"({"Date":"x","Index":3,"KeyList":[0],"ValueList":[1]})",
      R"({"Index":3,"KeyList":[],"ValueList":[]})",
  };
  for (const char* json : broken) {
    store_->SetString("SLOT_3", json);
    // The same slot is reused for each text, so the log is cleared to keep an earlier report from
    // satisfying the check.
    log_.Clear();
    saveData_->LoadFromPrefs();
    EXPECT_FALSE(saveData_->SlotList()[3]) << json;
    EXPECT_TRUE(log_.Contains("[SAVE][SLOT]SLOT_3 cannot be read")) << json;
  }
}

}  // namespace
