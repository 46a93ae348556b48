// The rules of the world design (docs/world.md §3, §4, §6, §9) checked over the whole set of state lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "WorldContent.h"
#include "game/world/GimmickController.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickStateData;
using Brindle::Utility::ToString;
using Define::Flag;
using Define::TextID;
using Names = std::set<std::string>;

// The index passed to `visit` is the position in `StateList`, the same number `IndexAfter` and
// `Where` take. A `return`, or a failed ASSERT, inside a visitor ends the check of that one state
// only, and the walk goes on with the next.
void ForEachState(const std::function<void(const std::string&, int, const GimmickStateData&)>& visit) {
  for (const auto& [name, data] : Gimmicks()) {
    for (std::size_t i = 0; i < data->StateList.size(); ++i) visit(name, static_cast<int>(i), data->StateList[i]);
  }
}

std::string Where(const std::string& name, int index) { return name + " state " + std::to_string(index); }

// The state an object selects once `flag` is on in addition to the flags that select `index`.
int IndexAfter(const std::string& name, int index, Flag flag) {
  const auto& states = StatesOf(name).StateList;
  // The flags are copied, so adding to them leaves the authored list as it is. When `flag` selects
  // nothing new the result can be `index` itself, which is how a caller sees a repair without
  // effect.
  std::vector<Flag> on = states.at(static_cast<std::size_t>(index)).StateFlagList;
  on.push_back(Flag::None);
  on.push_back(flag);
  return GimmickController::GetIndex(states, on);
}

TEST(DesignRules, EveryRepairFlagRepairsTheObjectTheDesignNames) {
  const std::map<Flag, std::string> designed = {
      {Flag::Npc00_Girl_AddTalk, "Npc00"},
      {Flag::Npc01__Bugy_DelBugy, "Npc01"},
      {Flag::Npc02_Mother_AddTalk, "Npc02"},
      {Flag::Npc06_Gard_AddTalk, "Npc06"},
      {Flag::Chair00_ChgSign, "Chair00"},
      {Flag::Chair01_ChgSign, "Chair01"},
      {Flag::Door00_AddDoor, "Door00"},
      {Flag::Door01_AddDoor, "Door01"},
      {Flag::Door02_MovDoor, "Door02"},
      {Flag::Road00_ChgRoad, "Road00"},
      {Flag::Road01_ChgRoad, "Road01"},
      {Flag::Road02_ChgRoad, "Road02"},
      {Flag::Road03_AddRoad, "Road03"},
      {Flag::Rock00_DelRock, "Rock00"},
      {Flag::Rock01_DelRock, "Rock01"},
      {Flag::Rock02_DelRock, "Rock02"},
      {Flag::Sign00_DelSign, "Sign00"},
      {Flag::Sign00_MovSign, "Sign00"},
      {Flag::Step00_AddStep, "Step00"},
      {Flag::Tree00_StpTree, "Tree00"},
      {Flag::Tree01_StpTree, "Tree01"},
      {Flag::Tree02_MovTree, "Tree02"},
      {Flag::Mirror00_DelPlayer, "Mirror00"},
      {Flag::Tree02_StpTree, "Tree02"},
      // The mirror's two other ends (§8), and the pause console's ADD {0} that refills it.
      {Flag::Del_Player_Bad_End, "Mirror00"},
      {Flag::DelPlayer, "Mirror00"},
      {Flag::AddPlayer, "Mirror00"},
  };
  // A set per flag, so several states of one object sharing a flag count once, while a second
  // object using it shows up as an extra name.
  std::map<Flag, Names> named;
  ForEachState([&](const std::string& name, int, const GimmickStateData& state) {
    if (state.RepairFlag != Flag::None) named[state.RepairFlag].insert(name);
  });
  // `named[flag]` adds an empty set for a flag no state uses, so a missing repair fails here as {}
  // against {object}. The keys added this way are all designed ones and cannot upset the loop
  // below, which looks for flags outside the design.
  for (const auto& [flag, object] : designed) EXPECT_EQ(named[flag], Names{object}) << ToString(flag);
  for (const auto& [flag, objects] : named)
    EXPECT_TRUE(designed.contains(flag)) << ToString(flag) << " is no repair flag";
}

TEST(DesignRules, EveryBuggyStateIsRepairedByACommandOrTheDesignsOneException) {
  struct Exception {
    const char* object;
    int state;
    Flag repairedBy;
  };
  // The deleted player's empty mirror: ADD {0} in the pause console turns AddPlayer on (§8).
  const Exception exceptions[] = {{"Mirror00", 4, Flag::AddPlayer}};
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    if (!state.IsBug) return;
    // An exception is matched by object and state number, so a state inserted before Mirror00's
    // state 4 means changing the number in the table too.
    for (const Exception& e : exceptions) {
      if (name != e.object || index != e.state) continue;
      EXPECT_EQ(state.Command, "") << Where(name, index);
      EXPECT_EQ(state.RepairFlag, e.repairedBy) << Where(name, index);
      EXPECT_FALSE(StatesOf(name).StateList.at(static_cast<std::size_t>(IndexAfter(name, index, e.repairedBy))).IsBug)
          << Where(name, index) << " is not repaired by " << ToString(e.repairedBy);
      // Leaves the visitor and not just the loop: the general rule below asks for a command, which
      // the exception has just been required not to have.
      return;
    }
    EXPECT_NE(state.Command, "") << Where(name, index);
    EXPECT_NE(state.RepairFlag, Flag::None) << Where(name, index);
    // The bad end's flag ends the game at once; every other repair changes the object.
    if (state.RepairFlag == Flag::Del_Player_Bad_End) return;
    // Only a change of state is asked for, not a bug-free one, so an object may go from one buggy
    // state to another that needs its own command.
    EXPECT_NE(IndexAfter(name, index, state.RepairFlag), index) << Where(name, index) << " stays after its repair";
  });
}

// The other half of the test above: together they tie `Command` and `RepairFlag` to `IsBug` in
// both directions, apart from the listed exception.
TEST(DesignRules, OnlyBuggyStatesCarryWhatARepairUses) {
  ForEachState([](const std::string& name, int index, const GimmickStateData& state) {
    if (state.IsBug) return;
    EXPECT_EQ(state.Command, "") << Where(name, index);
    EXPECT_EQ(state.RepairFlag, Flag::None) << Where(name, index);
    EXPECT_EQ(state.FixMessage, nullptr) << Where(name, index);
    EXPECT_FALSE(state.IsRepairMove || state.IsDelBugy) << Where(name, index);
  });
}

TEST(DesignRules, CommandsAreTypedWhereTheDesignUsesThem) {
  const std::map<std::string, Names> designed = {
      {"DEL ROCK", {"Rock00", "Rock01", "Rock02"}},
      {"ADD TALK", {"Npc00", "Npc02", "Npc06"}},
      {"CHG SIGN", {"Chair00", "Chair01"}},
      {"CHG ROAD", {"Road00", "Road01", "Road02"}},
      {"ADD DOOR", {"Door00", "Door01"}},
      {"MOV TREE", {"Tree02"}},
      {"STP TREE", {"Tree00", "Tree01", "Tree02"}},
      {"ADD ROAD", {"Road03"}},
      {"ADD STEP", {"Step00"}},
      {"MOV SIGN", {"Sign00"}},
      {"DEL BUGY", {"Npc01"}},
      {"DEL {0}", {"Mirror00"}},
      {"MOV DOOR", {"Door02"}},
      {"DEL SIGN", {"Sign00"}},
  };
  // As the console builds it: a three-letter verb, the blank it inserts, a noun or the player's name.
  const std::regex form("[A-Z]{3} ([A-Z]{4}|\\{0\\})");
  std::map<std::string, Names> used;
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    // A buggy state without a command is the previous tests' matter; here it would only add an
    // empty key to `used`.
    if (state.Command.empty()) return;
    used[state.Command].insert(name);
    // `regex_match` needs the whole string to fit: "DEL ROCK" passes, while "DEL ROCKS", "DELROCK"
    // or a trailing blank fails. The placeholder {0} is compared as written, before a name
    // replaces it.
    EXPECT_TRUE(std::regex_match(state.Command, form)) << Where(name, index) << ": '" << state.Command << "'";
  });
  // Comparing whole maps catches a command missing from the data, one the design does not know,
  // and an object added to or dropped from a known command.
  EXPECT_EQ(used, designed);
}

TEST(DesignRules, TheFifteenObjectsThatStartBuggyDoSoInStateZero) {
  const Names designed = {"Rock00", "Npc00",  "Npc02", "Door00", "Road00", "Chair00", "Tree02", "Road03",
                          "Npc01",  "Road02", "Npc06", "Step00", "Door01", "Door02",  "Sign00"};
  Names buggy;
  // Only the first state counts. Rock01, for one, has a repair but is not in the list, because it
  // must not be buggy from the start. `front()` needs a non-empty `StateList`.
  for (const auto& [name, data] : Gimmicks())
    if (data->StateList.front().IsBug) buggy.insert(name);
  EXPECT_EQ(buggy, designed);
}

// Splits UTF-8 into whole characters, reading the length of each from its lead byte. あいしてる is 15
// bytes; its lead bytes are 0xE3, so each step takes 3 and five entries come out. The text must be
// valid UTF-8, since a stray continuation byte would be taken for a lead of two.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

TEST(DesignRules, TheThreeRiddlesAreAnswerableOnTheirWheels) {
  struct Riddle {
    const char* object;
    int state;
    TextID title;
    const char* answer;
    Flag flag;
    bool isFive;
    std::vector<TextID> success;
  };
  const std::vector<Riddle> designed = {
      {"Npc07",
       0,
       TextID::Nazo00_GardWife,
       "あいしてる",
       Flag::Nazo_GardWife,
       true,
       {TextID::Npc07_s01_00, TextID::Npc07_s01_01}},
      {"Door01", 1, TextID::Nazo01_Key, "3142", Flag::Nazo_KingNumLock, false, {}},
      {"Npc08", 1, TextID::Nazo02_King, "LILY", Flag::Nazo_TellQueenName, false, {TextID::Npc08_s02_00}},
  };
  // Gathers the states that really ask for input, so that a riddle added to the data but not to
  // the table fails at the final comparison.
  std::set<std::string> asked;
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    if (state.Input != nullptr) asked.insert(Where(name, index));
  });
  std::set<std::string> expected;
  for (const Riddle& r : designed) {
    expected.insert(Where(r.object, r.state));
    const GimmickStateData& state = StatesOf(r.object).StateList.at(static_cast<std::size_t>(r.state));
    // This ASSERT stands in the test body, not in a visitor, so a missing input ends the whole
    // test before the null pointer is read.
    ASSERT_NE(state.Input, nullptr) << r.object;
    const auto& input = *state.Input;
    EXPECT_TRUE(state.IsIcon) << r.object;
    EXPECT_EQ(input.Title, r.title) << r.object;
    EXPECT_EQ(input.Success, r.answer) << r.object;
    EXPECT_EQ(input.Flag, r.flag) << r.object;
    EXPECT_EQ(input.IsFive, r.isFive) << r.object;
    // No success message and an empty one are treated alike, which is what the empty list in
    // Door01's row stands for.
    const std::vector<TextID> success =
        input.SuccessMessage ? input.SuccessMessage->MessageIDList_ : std::vector<TextID>{};
    EXPECT_EQ(success, r.success) << r.object;
    const auto wheels = Characters(input.Success);
    // One character per wheel: あいしてる needs five, "3142" and "LILY" four. Counting bytes would give
    // 15 for the first.
    EXPECT_EQ(wheels.size(), input.IsFive ? 5u : 4u) << r.object;
    for (const auto& word : wheels) {
      EXPECT_NE(std::find(input.WordList.begin(), input.WordList.end(), word), input.WordList.end())
          << r.object << ": " << word << " is on no wheel";
    }
  }
  EXPECT_EQ(asked, expected);
}

TEST(DesignRules, FixTalksHaveTheTalkRecordTheyAreBuiltFrom) {
  ForEachState([](const std::string& name, int index, const GimmickStateData& state) {
    if (state.FixMessage != nullptr) {
      // `Message` is required even where the state shows no talk icon; the next test allows a
      // message on such a state.
      EXPECT_NE(state.Message, nullptr) << Where(name, index);
      EXPECT_FALSE(state.FixMessage->MessageIDList_.empty()) << Where(name, index);
    }
    if (state.IsDelBugy) {
      EXPECT_TRUE(state.IsBug && state.FixMessage != nullptr) << Where(name, index);
    }
  });
}

TEST(DesignRules, TalkableStatesAnswerAndOthersCannotBeTalkedTo) {
  ForEachState([](const std::string& name, int index, const GimmickStateData& state) {
    if (state.IsIcon) {
      // A message record alone is not enough: it must hold a line or show a riddle sheet. A state
      // with neither passes only if its talk turns on a flag or opens the wheels.
      const bool says =
          state.Message != nullptr && (!state.Message->MessageIDList_.empty() ||
                                       state.Message->Nazo_ != App::scripts::UI::NazoUIManager::Nazo::None);
      EXPECT_TRUE(says || state.IsFlag || state.Input != nullptr) << Where(name, index) << " does nothing";
    } else {
      // `IsRepairMove` is left out on purpose of this list, as a repair starts from a command and
      // needs no talk.
      EXPECT_FALSE(state.IsFlag || state.IsMove || state.Input != nullptr) << Where(name, index);
    }
  });
}

TEST(DesignRules, TalksTurnOnTheDesignsTalkFlagsAndDoorsPlayTheirSound) {
  const std::map<Flag, std::string> designed = {
      {Flag::AddTalkFirst, "Npc00"},    {Flag::ChgSignFirst, "Npc04"}, {Flag::Npc05_Gard_Move, "Npc06"},
      {Flag::Door00_Open, "Door00"},    {Flag::Door01_Open, "Door01"}, {Flag::Door02_Open, "Door02"},
      {Flag::Door03_Open, "Door03"},    {Flag::Door04_Open, "Door04"}, {Flag::Door05_Open, "Door05"},
      {Flag::Item10_OldPaper, "Npc08"},  // the king asks the queen's name once his paper is held
  };
  std::map<Flag, Names> set;
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    if (!state.IsFlag) return;
    set[state.Flag].insert(name);
    // The range test relies on the order of the enum: the door flags must stay together between
    // `Door00_Open` and `Door05_Open`, with no other talk flag placed among them.
    if (state.Flag < Flag::Door00_Open || state.Flag > Flag::Door05_Open) return;
    // The door sound follows the state selected after the talk's flag.
    EXPECT_TRUE(state.IsCloseDoor) << Where(name, index);
    const auto& opened = StatesOf(name).StateList.at(static_cast<std::size_t>(IndexAfter(name, index, state.Flag)));
    // The opened state repeats the flag that led to it, and this ties the two together. For
    // Door00, the state selected once `Door00_Open` is on must name `Door00_Open` again.
    EXPECT_EQ(opened.Flag, state.Flag) << Where(name, index) << " opens without the door sound";
    EXPECT_FALSE(opened.IsCollision || opened.IsCloseDoor) << Where(name, index);
  });
  for (const auto& [flag, object] : designed) EXPECT_EQ(set[flag], Names{object}) << ToString(flag);
  // The loop above has added any designed flag that was missing, so the sizes differ only when a
  // talk turns on a flag outside the design.
  EXPECT_EQ(set.size(), designed.size());
}

TEST(DesignRules, PeopleSpeakUnderTheirNamePlatesAndThingsUnderNone) {
  const std::regex person("Npc(\\d\\d)");
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    if (!state.IsIcon && state.FixMessage == nullptr) return;  // says nothing
    // Npc00 must speak under `Npc00_Name`, Door00 under `None`. The plate's enumerator is compared
    // by its name, so a new person needs one spelled this way.
    const std::string plate = std::regex_match(name, person) ? name + "_Name" : "None";
    EXPECT_EQ(ToString(state.Name), plate) << Where(name, index);
  });
}

// A move's next state places the object where the move ends, so a reloaded game shows it there.
TEST(DesignRules, MovesEndWhereTheNextStatePlacesTheObject) {
  const Names goesElsewhere = {"Npc04"};  // JADE walks off, then is at home
  int moves = 0;
  ForEachState([&](const std::string& name, int index, const GimmickStateData& state) {
    if (!state.IsMove && !state.IsRepairMove) return;
    ++moves;
    // One of the two is on by now, so this fails only when both are, which would leave two flags
    // to choose from below.
    EXPECT_NE(state.IsMove, state.IsRepairMove) << Where(name, index);
    EXPECT_TRUE(state.Move.x != 0.0f || state.Move.y != 0.0f) << Where(name, index);
    // A talk's move ends in the state its talk flag selects, a repair's move in the one its repair
    // flag selects.
    const Flag after = state.IsMove ? state.Flag : state.RepairFlag;
    const auto& next = StatesOf(name).StateList.at(static_cast<std::size_t>(IndexAfter(name, index, after)));
    ASSERT_TRUE(next.IsMoved) << Where(name, index);
    if (goesElsewhere.contains(name)) return;
    // The move is measured from the object's place on the map, not from an earlier state's
    // `MovedPos`. A start at (2, 3) with a move of (0, 1) must lead to a `MovedPos` of (2, 4).
    const engine::Vec2 start = MapObjects().at(name).position;
    EXPECT_FLOAT_EQ(next.MovedPos.x, start.x + state.Move.x) << Where(name, index);
    EXPECT_FLOAT_EQ(next.MovedPos.y, start.y + state.Move.y) << Where(name, index);
  });
  // The count keeps the test from passing because no move was found; a move added to the world has
  // to be counted here.
  EXPECT_EQ(moves, 6) << "JADE, ZECT, Tree02, Door02 and Sign00 twice";
}

}  // namespace
}  // namespace tinkerlight::world_content
