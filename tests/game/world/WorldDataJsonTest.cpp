/*
 * Checks the parsers that turn JSON text into animation sets, gimmick states and messages, and the
 * loaders that read the same data from disk. Animations come first, because a gimmick's View is a
 * name looked up in an already parsed set. Good input is compared field by field; bad input must
 * give an empty result and an error naming the file and the path of the offending field. Most
 * tests share the two sample documents below, so a change to either one affects several of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "TempDir.h"
#include "game/world/Anim2DUserDataJson.h"
#include "game/world/GimmickUserDataJson.h"
#include "game/world/MessageUserDataJson.h"

namespace {

using App::scripts::Anim2D::Anim2DUserDataSet;
using App::scripts::Gimmick::GimmickStateData;
using App::scripts::Gimmick::ParseGimmickUserData;
using App::scripts::UI::NazoUIManager;
using Define::Flag;
using Define::TextID;

// Rock00 writes its first frame as a bare name, which takes the animation's interval of 0.25, and
// its second as an object with its own interval of 0.5. Empty has no fields at all and shows the
// defaults. The "_comment" key is accepted and ignored.
constexpr const char* kAnimations = R"({
  "_comment": "two looks of the rock",
  "animations": {
    "Rock00": { "atlas": "objects", "frames": ["rock_0", { "sprite": "rock_1", "interval": 0.5 }],
                "interval": 0.25, "loop": true },
    "Empty": {}
  }
})";

// Parses the sample anew for each caller. If that fails, the failure is reported here and an empty
// set is returned, so the caller does not read an optional without a value.
Anim2DUserDataSet Animations() {
  std::string error;
  auto set = App::scripts::Anim2D::ParseAnim2DUserDataSet(kAnimations, "anims.json", &error);
  EXPECT_TRUE(set.has_value()) << error;
  return set.value_or(Anim2DUserDataSet{});
}

// A state with every one of its fields written.
constexpr const char* kFullGimmick = R"({ "StateList": [
  { "View": "Rock00", "IsCollision": true },
  { "StateFlagList": ["Rock00_DelRock", "Event01"],
    "Name": "Npc08_Name",
    "Message": { "MessageIDList": ["Npc08_s00_00", "Npc08_s00_01"], "Nazo": "Nazo9_OldPaper", "IsBug": true },
    "IsIcon": true,
    "View": "Empty",
    "IsCollision": false,
    "IsBug": true,
    "Command": "ADD {0}",
    "FixMessage": { "MessageIDList": ["Npc08_s01_00"] },
    "RepairFlag": "AddPlayer",
    "IsMove": true,
    "IsRepairMove": true,
    "Move": [1.5, -2],
    "Input": { "Success": "1984", "WordList": ["1", "9", "8", "4"], "Flag": "Nazo_KingNumLock",
               "SuccessMessage": { "MessageIDList": ["Npc08_s02_00"], "Nazo": "None" },
               "Title": "Nazo01_Key", "IsFive": true },
    "IsFlag": true,
    "Flag": "Door03_Open",
    "IsMoved": true,
    "MovedPos": [-3, 4.25],
    "IsMoveOneFrame": true,
    "IsCloseDoor": true,
    "IsDelBugy": true }
]})";

// The state under test is the second one, so the test also shows that states keep their order in
// the list. Nested objects are checked with ASSERT_NE before they are read, since a null one would
// crash the test program instead of failing one test.
TEST(GimmickUserDataJson, ReadsEveryFieldOfAState) {
  const Anim2DUserDataSet animations = Animations();
  std::string error;
  const auto gimmick = ParseGimmickUserData(kFullGimmick, "king.json", animations, &error);
  ASSERT_NE(gimmick, nullptr) << error;
  ASSERT_EQ(gimmick->StateList.size(), 2u);
  const GimmickStateData& s = gimmick->StateList[1];
  EXPECT_EQ(s.StateFlagList, (std::vector<Flag>{Flag::Rock00_DelRock, Flag::Event01}));
  EXPECT_EQ(s.Name, TextID::Npc08_Name);
  ASSERT_NE(s.Message, nullptr);
  EXPECT_EQ(s.Message->MessageIDList_, (std::vector<TextID>{TextID::Npc08_s00_00, TextID::Npc08_s00_01}));
  EXPECT_EQ(s.Message->Nazo_, NazoUIManager::Nazo::Nazo9_OldPaper);
  EXPECT_TRUE(s.Message->IsBug_);
  EXPECT_TRUE(s.IsIcon);
  // The state refers to the set's own animation under that name and not to a rebuilt one. Empty is
  // a valid choice even though it has no frames.
  EXPECT_EQ(s.View, animations.Find("Empty"));
  EXPECT_FALSE(s.IsCollision);
  EXPECT_TRUE(s.IsBug);
  // The placeholder {0} is kept as written; parsing does not fill it in.
  EXPECT_EQ(s.Command, "ADD {0}");
  ASSERT_NE(s.FixMessage, nullptr);
  EXPECT_EQ(s.FixMessage->MessageIDList_, std::vector<TextID>{TextID::Npc08_s01_00});
  EXPECT_EQ(s.FixMessage->Nazo_, NazoUIManager::Nazo::None);
  EXPECT_FALSE(s.FixMessage->IsBug_);
  EXPECT_EQ(s.RepairFlag, Flag::AddPlayer);
  EXPECT_TRUE(s.IsMove);
  EXPECT_TRUE(s.IsRepairMove);
  // JSON may write a coordinate as a whole number (-2) or a fraction (1.5). Both values are exact
  // in a float, so they can be compared without a tolerance.
  EXPECT_EQ(s.Move, engine::Vec2(1.5f, -2.0f));
  ASSERT_NE(s.Input, nullptr);
  EXPECT_EQ(s.Input->Success, "1984");
  EXPECT_EQ(s.Input->WordList, (std::vector<std::string>{"1", "9", "8", "4"}));
  EXPECT_EQ(s.Input->Flag, Flag::Nazo_KingNumLock);
  ASSERT_NE(s.Input->SuccessMessage, nullptr);
  EXPECT_EQ(s.Input->SuccessMessage->MessageIDList_, std::vector<TextID>{TextID::Npc08_s02_00});
  EXPECT_EQ(s.Input->Title, TextID::Nazo01_Key);
  EXPECT_TRUE(s.Input->IsFive);
  EXPECT_TRUE(s.IsFlag);
  EXPECT_EQ(s.Flag, Flag::Door03_Open);
  EXPECT_TRUE(s.IsMoved);
  EXPECT_EQ(s.MovedPos, engine::Vec2(-3.0f, 4.25f));
  EXPECT_TRUE(s.IsMoveOneFrame);
  EXPECT_TRUE(s.IsCloseDoor);
  EXPECT_TRUE(s.IsDelBugy);
}

// A Message of null counts the same as an absent one and gives a null pointer. An Input of {} is
// different: the object exists and is filled with defaults, the answer "0123" and the ten digits
// as its words. Omitting Input and leaving it empty therefore mean different things to the code
// that reads the state.
TEST(GimmickUserDataJson, AbsentFieldsAreEmptyAndARiddleKeepsItsDefaults) {
  const Anim2DUserDataSet animations = Animations();
  std::string error;
  const auto gimmick = ParseGimmickUserData(R"({ "StateList": [ { "Message": null }, { "Input": {} } ] })", "sign.json",
                                            animations, &error);
  ASSERT_NE(gimmick, nullptr) << error;
  const GimmickStateData& base = gimmick->StateList[0];
  EXPECT_TRUE(base.StateFlagList.empty());
  EXPECT_EQ(base.Name, TextID::None);
  EXPECT_EQ(base.Message, nullptr);
  EXPECT_EQ(base.View, nullptr);
  EXPECT_EQ(base.Input, nullptr);
  EXPECT_EQ(base.RepairFlag, Flag::None);
  // One check for four marks: a single true among them fails it.
  EXPECT_FALSE(base.IsIcon || base.IsCollision || base.IsBug || base.IsDelBugy);
  EXPECT_TRUE(base.Command.empty());
  const auto& input = gimmick->StateList[1].Input;
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Success, "0123");
  EXPECT_EQ(input->WordList, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(input->Flag, Flag::None);
  EXPECT_EQ(input->SuccessMessage, nullptr);
  EXPECT_EQ(input->Title, TextID::None);
  EXPECT_FALSE(input->IsFive);
}

struct BadGimmickCase {
  const char* name;
  friend void PrintTo(const BadGimmickCase& c, std::ostream* os) { *os << c.name; }
  // The document, with one fault in it.
  const char* json;
  // The text after "field ", starting with the quoted path; the test puts the file part in front.
  const char* message;
};

class BadGimmickTest : public ::testing::TestWithParam<BadGimmickCase> {};

// The whole error is compared, so a change of wording in the parser must be made in this table
// too. The path is the one passed in; nothing is read from disk here.
TEST_P(BadGimmickTest, IsRejectedWithTheFileAndTheField) {
  std::string error;
  EXPECT_EQ(ParseGimmickUserData(GetParam().json, "world/rock00.json", Animations(), &error), nullptr);
  EXPECT_EQ(error, std::string("world data 'world/rock00.json': field ") + GetParam().message);
}

// Indices in the paths count from 0, so the second state is StateList[1]. A buggy state without
// RepairFlag and one with the flag "None" get the same error, since neither could be repaired.
// 1e39 is a valid double but exceeds the largest float, about 3.4e38, so the range has to be
// judged for a float: narrowed unchecked it would not be a finite coordinate. Unknown fields are
// errors as well, which is how a misspelt IsColision is caught instead of silently leaving the
// default.
INSTANTIATE_TEST_SUITE_P(
    Files, BadGimmickTest,
    ::testing::Values(
        BadGimmickCase{"UnknownFlag", R"({"StateList": [{}, {"StateFlagList": ["Rock00_DelRok"]}]})",
                       "'StateList[1].StateFlagList[0]' names no flag: 'Rock00_DelRok'"},
        BadGimmickCase{"FlagNameIsCaseSensitive", R"({"StateList": [{"RepairFlag": "rock00_delrock"}]})",
                       "'StateList[0].RepairFlag' names no flag: 'rock00_delrock'"},
        BadGimmickCase{"UnknownTextInAMessage",
                       R"({"StateList": [{"FixMessage": {"MessageIDList": ["Npc00_s00_00", "Npc99_s00_00"]}}]})",
                       "'StateList[0].FixMessage.MessageIDList[1]' names no text identifier: 'Npc99_s00_00'"},
        BadGimmickCase{"UnknownRiddle", R"({"StateList": [{"Message": {"Nazo": "Nazo12"}}]})",
                       "'StateList[0].Message.Nazo' names no riddle: 'Nazo12'"},
        BadGimmickCase{"UnknownAnimation", R"({"StateList": [{"View": "Rock01"}]})",
                       "'StateList[0].View' names no animation: 'Rock01'"},
        BadGimmickCase{"UnknownTitle", R"({"StateList": [{"Input": {"Title": "Nazo03"}}]})",
                       "'StateList[0].Input.Title' names no text identifier: 'Nazo03'"},
        BadGimmickCase{"FlagGivenAsANumber", R"({"StateList": [{"Flag": 21}]})",
                       "'StateList[0].Flag' must be the name of a flag"},
        BadGimmickCase{"MisspeltField", R"({"StateList": [{"IsColision": true}]})",
                       "'StateList[0].IsColision' is not a field of a gimmick state"},
        BadGimmickCase{"WrongType", R"({"StateList": [{"IsBug": "yes"}]})",
                       "'StateList[0].IsBug' must be true or false"},
        BadGimmickCase{"BugNoRepairEnds", R"({"StateList": [{}, {"IsBug": true, "Command": "DEL ROCK"}]})",
                       "'StateList[1].RepairFlag' must name the flag its repair turns on: a buggy state without one "
                       "could never be repaired"},
        BadGimmickCase{"BugRepairedByNone", R"({"StateList": [{"IsBug": true, "RepairFlag": "None"}]})",
                       "'StateList[0].RepairFlag' must name the flag its repair turns on: a buggy state without one "
                       "could never be repaired"},
        BadGimmickCase{"MoveWithOneNumber", R"({"StateList": [{"Move": [1]}]})",
                       "'StateList[0].Move' must be [x, y] with two numbers"},
        BadGimmickCase{"MovedBeyondTheFloatRange", R"({"StateList": [{"IsMoved": true, "MovedPos": [1e39, -3]}]})",
                       "'StateList[0].MovedPos' must hold finite numbers"},
        BadGimmickCase{"MoveBeyondTheFloatRange", R"({"StateList": [{"Move": [0, -1e39]}]})",
                       "'StateList[0].Move' must hold finite numbers"},
        BadGimmickCase{"RiddleWithoutWords", R"({"StateList": [{"Input": {"WordList": []}}]})",
                       "'StateList[0].Input.WordList' must list at least one word"},
        BadGimmickCase{"NoStates", R"({"StateList": []})", "'StateList' must be a list of at least one gimmick state"},
        BadGimmickCase{"MissingStateList", R"({})", "'StateList' must be a list of at least one gimmick state"},
        BadGimmickCase{"StateNotAnObject", R"({"StateList": [3]})",
                       "'StateList[0]' must be a gimmick state (an object)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The list is cut off before it closes. With no field to blame, the path is "(root)". Only the
// start of the message is searched for, so wording that follows it may change freely.
TEST(GimmickUserDataJson, BrokenJsonNamesTheFile) {
  std::string error;
  EXPECT_EQ(ParseGimmickUserData("{\"StateList\": [", "rock.json", Animations(), &error), nullptr);
  EXPECT_NE(error.find("world data 'rock.json': field '(root)' is not valid JSON"), std::string::npos) << error;
}

// Count() is 2 because "_comment" stands beside "animations" and is not one of them. A name that
// is not in the set gives null from Find, which is what the gimmick parser's "names no animation"
// error depends on.
TEST(Anim2DUserDataJson, ReadsNamedAnimationsWithTheirFrames) {
  const Anim2DUserDataSet set = Animations();
  ASSERT_EQ(set.Count(), 2u);
  const auto rock = set.Find("Rock00");
  ASSERT_NE(rock, nullptr);
  EXPECT_TRUE(rock->IsLoop_);
  EXPECT_EQ(rock->Atlas_, "objects");
  ASSERT_EQ(rock->SpriteDataList_.size(), 2u);
  EXPECT_EQ(rock->SpriteDataList_[0].Sprite_, "rock_0");
  EXPECT_FLOAT_EQ(rock->SpriteDataList_[0].Interval_, 0.25f);
  EXPECT_EQ(rock->SpriteDataList_[1].Sprite_, "rock_1");
  EXPECT_FLOAT_EQ(rock->SpriteDataList_[1].Interval_, 0.5f);
  const auto empty = set.Find("Empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->IsLoop_);
  EXPECT_TRUE(empty->SpriteDataList_.empty());
  EXPECT_EQ(set.Find("Rock01"), nullptr);

  // Neither the frame nor the animation gives an interval here, so the default of 0.1 s applies.
  // The order is frame, then animation, then default: 0.5, 0.25 and 0.1 in this test.
  std::string error;
  const auto plain = App::scripts::Anim2D::ParseAnim2DUserDataSet(R"({"animations": {"Walk": {"frames": ["w0"]}}})",
                                                                  "walk.json", &error);
  ASSERT_TRUE(plain.has_value()) << error;
  EXPECT_FLOAT_EQ(plain->Find("Walk")->SpriteDataList_[0].Interval_, 0.1f);
}

// A missing name in an object is reported at frames[0].sprite, an empty bare name at frames[0]
// itself, since there is no inner field to point to. An interval of 0 is allowed, while -1 and
// 1e39, which is beyond the float range, share one message. The looping key is "loop", so IsLoop
// is refused as unknown, and an animation placed outside "animations" is refused as an unknown
// field of the file.
TEST(Anim2DUserDataJson, RejectsBadFramesNamingTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"animations": {"Walk": {"frames": [{"interval": 0.2}]}}})",
       "'animations.Walk.frames[0].sprite' must name a frame of the atlas"},
      {R"({"animations": {"Walk": {"frames": [""]}}})", "'animations.Walk.frames[0]' must name a frame of the atlas"},
      {R"({"animations": {"Walk": {"frames": [{"sprite": "w", "interval": -1}]}}})",
       "'animations.Walk.frames[0].interval' must be a finite number of 0 or more"},
      {R"({"animations": {"Walk": {"frames": [{"sprite": "w", "interval": 1e39}]}}})",
       "'animations.Walk.frames[0].interval' must be a finite number of 0 or more"},
      {R"({"animations": {"Walk": {"IsLoop": true}}})", "'animations.Walk.IsLoop' is not a field of an animation"},
      {R"({"animations": [1, 2]})", "'animations' must map animation names to animations (an object)"},
      {R"({"Walk": {}})", "'Walk' is not a field of an animation file"},
  };
  for (const auto& [json, message] : cases) {
    // A fresh string for each case, so a message left by the case before cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(App::scripts::Anim2D::ParseAnim2DUserDataSet(json, "player.json", &error).has_value());
    EXPECT_EQ(error, std::string("world data 'player.json': field ") + message);
  }
}

// Reads the game's real animation file from the source tree, so a mistake in that content fails
// here. Renaming player_walk_down or leaving it without frames breaks the test as well.
TEST(Anim2DUserDataJson, TheWorldsAnimationFileLoads) {
  std::string error;
  const auto set = App::scripts::Anim2D::LoadAnim2DUserDataSet(
      testing_support::SourceDir() / "content" / "world" / "animations.json", &error);
  ASSERT_TRUE(set.has_value()) << error;
  const auto walk = set->Find("player_walk_down");
  ASSERT_NE(walk, nullptr);
  EXPECT_FALSE(walk->SpriteDataList_.empty());
}

// A message file has its fields at the top level, so the path in the error is MessageIDList[0]
// with no StateList in front, unlike a message nested in a gimmick. IsBug is left out and stays
// false.
TEST(MessageUserDataJson, ReadsAMessageFileAndRejectsAnUnknownPage) {
  std::string error;
  const auto message = App::scripts::Message::ParseMessageUserData(
      R"({"MessageIDList": ["Title_m00_00"], "Nazo": "Nazo1_AddTalk"})", "title.json", &error);
  ASSERT_NE(message, nullptr) << error;
  EXPECT_EQ(message->MessageIDList_, std::vector<TextID>{TextID::Title_m00_00});
  EXPECT_EQ(message->Nazo_, NazoUIManager::Nazo::Nazo1_AddTalk);
  EXPECT_FALSE(message->IsBug_);

  EXPECT_EQ(App::scripts::Message::ParseMessageUserData(R"({"MessageIDList": ["Title_m09_00"]})", "title.json", &error),
            nullptr);
  EXPECT_EQ(error, "world data 'title.json': field 'MessageIDList[0]' names no text identifier: 'Title_m09_00'");
}

// Runs the loaders through real files in a temporary folder: first an animation set and a gimmick
// that uses it, then a path where no file exists.
TEST(WorldDataFiles, LoadFromDiskAndNameAMissingFile) {
  testing_support::TempDir dir;
  const auto animationsPath = dir.path() / "animations.json";
  const auto gimmickPath = dir.path() / "rock.json";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the loaders open the file. The same holds for the gimmick file below.
  std::ofstream(animationsPath) << kAnimations;
  std::ofstream(gimmickPath)
      << R"({"_comment": "the yard gate", "StateList": [{"View": "Rock00", "IsBug": true, "RepairFlag": "Rock00_DelRock"}]})";

  std::string error;
  const auto animations = App::scripts::Anim2D::LoadAnim2DUserDataSet(animationsPath, &error);
  ASSERT_TRUE(animations.has_value()) << error;
  const auto gimmick = App::scripts::Gimmick::LoadGimmickUserData(gimmickPath, *animations, &error);
  ASSERT_NE(gimmick, nullptr) << error;
  // The name Rock00 in one file is resolved against the set loaded from the other, which is why
  // the animations are loaded first and passed in.
  EXPECT_EQ(gimmick->StateList[0].View, animations->Find("Rock00"));

  const auto missing = dir.path() / "nope.json";
  EXPECT_EQ(App::scripts::Gimmick::LoadGimmickUserData(missing, *animations, &error), nullptr);
  // A file that cannot be read has no field to name, so the error holds just the path and the
  // reason. For the other two loaders only the refusal is checked.
  EXPECT_EQ(error, "world data '" + missing.string() + "': the file cannot be read");
  EXPECT_EQ(App::scripts::Message::LoadMessageUserData(missing, &error), nullptr);
  EXPECT_FALSE(App::scripts::Anim2D::LoadAnim2DUserDataSet(missing, &error).has_value());
}

}  // namespace
