/*
 * Checks how NazoUIManager translates between riddles, item flags and repair flags, and how it
 * shows the riddle sheets. The translations are static and are compared with pairs written by
 * hand. The display test builds a small scene, hands the manager its sheet objects and then
 * watches which of them are active as sheets are opened and closed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/system/Nazo.h"

namespace {

using App::scripts::UI::NazoUIManager;
using Define::Flag;
using Nazo = NazoUIManager::Nazo;

// One riddle and the item flag that records its sheet. The numbers do not run in step: Nazo1
// belongs to Item01 but Nazo2 to Item00, so neither can be computed from the other by an offset.
struct SheetItem {
  Nazo nazo;
  Flag item;
};

// Written out by hand from the design, not from the code's table.
const std::vector<SheetItem> kSheets{
    {Nazo::Nazo1_AddTalk, Flag::Item01_AddTalk},       {Nazo::Nazo2_DelRock, Flag::Item00_DelRock},
    {Nazo::Nazo3_ChgSign, Flag::Item02_ChgSign},       {Nazo::Nazo4_ChgRoad, Flag::Item03_ChgRoad},
    {Nazo::Nazo5_StpTree, Flag::Item06_StpTree},       {Nazo::Nazo6_MovTree, Flag::Item05_MovTree},
    {Nazo::Nazo7_AddDoor, Flag::Item04_AddDoor},       {Nazo::Nazo8_BookShelf, Flag::Item08_BookShelf},
    {Nazo::Nazo9_OldPaper, Flag::Item10_OldPaper},     {Nazo::Nazo10_Mail, Flag::Item07_Mail},
    {Nazo::Nazo11_BookShelf2, Flag::Item09_BookShelf},
};

TEST(NazoUIManagerTest, EverySheetIsKeptAsItsItemFlagAndBack) {
  for (const SheetItem& sheet : kSheets) {
    EXPECT_EQ(NazoUIManager::ToFlag(sheet.nazo), sheet.item) << static_cast<int>(sheet.nazo);
    EXPECT_EQ(NazoUIManager::ToNazo(sheet.item), sheet.nazo) << static_cast<int>(sheet.item);
  }
}

// 11 is one past the last riddle, Nazo11_BookShelf2, whose value is 10. IsStart is a real flag
// that belongs to no sheet.
TEST(NazoUIManagerTest, ValuesOutsideTheTablesHaveNoCounterpart) {
  EXPECT_EQ(NazoUIManager::ToFlag(Nazo::None), Flag::None);
  EXPECT_EQ(NazoUIManager::ToFlag(static_cast<Nazo>(11)), Flag::None);
  EXPECT_EQ(NazoUIManager::ToNazo(Flag::IsStart), Nazo::None);
  EXPECT_EQ(NazoUIManager::ToNazo(Flag::None), Nazo::None);
}

// Rock01_DelRock is a second rock, so it gives None. Tree02_MovTree does count despite its number,
// being the first tree that moves. An item flag is not a repair and gives None too.
TEST(NazoUIManagerTest, OnlyTheFirstRepairOfEachCommandCountsItsSheetAsFound) {
  const std::vector<std::pair<Flag, Flag>> cases{
      {Flag::Npc00_Girl_AddTalk, Flag::Item01_AddTalk},
      {Flag::Chair00_ChgSign, Flag::Item02_ChgSign},
      {Flag::Door00_AddDoor, Flag::Item04_AddDoor},
      {Flag::Road00_ChgRoad, Flag::Item03_ChgRoad},
      {Flag::Rock00_DelRock, Flag::Item00_DelRock},
      {Flag::Tree00_StpTree, Flag::Item06_StpTree},
      {Flag::Tree02_MovTree, Flag::Item05_MovTree},
      {Flag::Rock01_DelRock, Flag::None},
      {Flag::Item00_DelRock, Flag::None},
      {Flag::None, Flag::None},
  };
  for (const auto& [repair, item] : cases) {
    EXPECT_EQ(NazoUIManager::ToFlagFromNazoFlag(repair), item) << static_cast<int>(repair);
  }
}

TEST(NazoUIManagerTest, OpenShowsOneSheetAndCloseHidesThemAll) {
  engine::CoreRuntime runtime;
  engine::Scene& scene = runtime.scene();
  auto& manager = scene.CreateObject("NazoUIManager").AddComponent<NazoUIManager>();
  std::vector<engine::GameObject*> sheets;
  for (int i = 0; i < NazoUIManager::kSheetCount; ++i) {
    sheets.push_back(&scene.CreateObject("Sheet" + std::to_string(i)));
    // Sheets start hidden, so one found active later was shown by Open.
    sheets.back()->SetActive(false);
  }
  // The position in this list is the riddle's value, so the order of the sheets matters.
  manager.SetNazoObjects(sheets);

  manager.Open(Nazo::Nazo7_AddDoor);
  // Nazo7_AddDoor has the value 6, so only sheets[6] may be active.
  for (int i = 0; i < NazoUIManager::kSheetCount; ++i) EXPECT_EQ(sheets[i]->activeSelf(), i == 6) << i;
  EXPECT_TRUE(manager.IsOpen());
  manager.Open(Nazo::None);
  manager.Open(static_cast<Nazo>(11));
  EXPECT_TRUE(sheets[6]->activeSelf()) << "a riddle without a sheet changes nothing";
  manager.Open(Nazo::Nazo1_AddTalk);
  manager.Close();
  // Looks at every sheet, so one left over from the first Open would fail as well as the one
  // opened last.
  for (engine::GameObject* sheet : sheets) EXPECT_FALSE(sheet->activeSelf());
  EXPECT_FALSE(manager.IsOpen());
}

}  // namespace
