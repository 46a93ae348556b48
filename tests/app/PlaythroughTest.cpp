// The game played end to end as a player plays it: keys, clicks and the
// screen's buttons, with `warp` only to shorten the long walks. The path is
// split into parts, each one run of the program continuing the save the
// parts before it left, so that a failure names the part it is in. Each of the
// three endings is played from a fresh save through both of BUGY's events. The
// first start, and the solo end from the last bug, are also played by one
// device alone, without warp, flag or press-ui.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempDir.h"
#include "engine/prefs/PreferencesStore.h"

using testing_support::RunTinkerlight;

namespace {

// Screenshots of the runs, for a look after them.
std::filesystem::path ShotsDir() { return std::filesystem::current_path() / "screenshots" / "playthrough"; }

// The part's script with its `shot NAME` lines turned into screenshots.
std::string ReadPart(const std::string& part) {
  const std::filesystem::path file = std::filesystem::path(PLAYTHROUGH_SCRIPTS) / (part + ".script");
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  std::string script;
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("shot ")) {
      script += "screenshot " + (ShotsDir() / (line.substr(5) + ".png")).string() + "\nwait 1\n";
    } else {
      script += line + "\n";
    }
  }
  return script;
}

class PlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(ShotsDir()); }

  // Runs one part from the title, on the saves the parts before it left.
  ::testing::AssertionResult Play(const std::string& part) {
    const std::filesystem::path scriptFile = dir.path() / (part + ".script");
    std::ofstream(scriptFile) << ReadPart(part);
    const auto run = RunTinkerlight({"--headless", "--window", "1920x1080", "--data-dir", data.string(), "--log-level",
                                     "warn", "--script", scriptFile.string(), "--report", reportFile.string()});
    if (run.exitCode == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << part << " failed:\n" << run.output;
  }

  ::testing::AssertionResult PlayAll(std::initializer_list<const char*> parts) {
    for (const char* part : parts) {
      if (auto played = Play(part); !played) return played;
    }
    return ::testing::AssertionSuccess();
  }

  nlohmann::json Report() const {
    std::ifstream in(reportFile);
    return nlohmann::json::parse(in);
  }

  bool FlagOn(const std::string& flag) const {
    const auto flags = Report()["flags_on"].get<std::vector<std::string>>();
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
  }

  std::unique_ptr<engine::PreferencesStore> Saves() const {
    return engine::PreferencesStore::Open(data / "prefs.sqlite");
  }

  testing_support::TempDir dir;
  std::filesystem::path data = dir.path() / "data";
  std::filesystem::path reportFile = dir.path() / "report.json";
};

TEST_F(PlaythroughTest, AFirstStartReachesTheGameAndRepairsTheFirstRock) {
  ASSERT_TRUE(Play("first-start"));
  EXPECT_EQ(Report()["bug_count"], 14);
  EXPECT_TRUE(FlagOn("Rock00_DelRock"));
  auto saves = Saves();
  EXPECT_EQ(saves->GetString("REPAIR_NAME"), "KOVA");
  EXPECT_EQ(saves->GetInt("REPAIR_Rock00_DelRock", 0), 1);
  EXPECT_EQ(saves->GetInt("REPAIR_COMMAND_DEL_ROCK", 0), 1) << "DEL ROCK was learned";
}

TEST_F(PlaythroughTest, TheMovieHeldByTheKeysOverTheRealMapRunsToItsEndAndCallsBackOnce) {
  ASSERT_TRUE(PlayAll({"first-start", "movie"}));
}

struct OneDevice {
  const char* name;
  const char* part;
  std::set<std::string> inputs;  // the script commands that play this device
};

void PrintTo(const OneDevice& device, std::ostream* out) { *out << device.part; }

// What every part may use besides its device: waiting, pictures and checks.
bool Checks(const std::string& command) {
  return command == "wait" || command.starts_with("expect-") || command == "shot";
}

// The commands of a part's lines, with the number of the first line each is on.
std::vector<std::pair<std::string, int>> CommandsOf(const std::string& script) {
  std::vector<std::pair<std::string, int>> commands;
  std::istringstream in(script);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::istringstream words(line);
    std::string command;
    if (words >> command && !command.starts_with("#")) commands.emplace_back(command, number);
  }
  return commands;
}

// Fails on every line of the part that is neither a check nor an input of the device.
void ExpectOnlyInputsOf(const std::string& part, const std::set<std::string>& inputs) {
  std::ifstream in(std::filesystem::path(PLAYTHROUGH_SCRIPTS) / (part + ".script"));
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(script.empty()) << part;
  for (const auto& [command, line] : CommandsOf(script)) {
    EXPECT_TRUE(Checks(command) || inputs.count(command) != 0)
        << part << ":" << line << ": " << command << " is no input of this device";
  }
}

std::set<std::string> GamepadInputs() {
  return {"pad-press", "pad-release", "pad-tap", "pad-hold", "stick", "stick-hold"};
}

class OneDevicePlaythroughTest : public PlaythroughTest, public ::testing::WithParamInterface<OneDevice> {};

TEST_P(OneDevicePlaythroughTest, AFirstStartReachesTheFirstRepairAndThePauseMenuByOneDeviceAlone) {
  const OneDevice& device = GetParam();
  ExpectOnlyInputsOf(device.part, device.inputs);
  ASSERT_TRUE(Play(device.part));
  EXPECT_EQ(Report()["bug_count"], 14);
  EXPECT_TRUE(FlagOn("Rock00_DelRock"));
  auto saves = Saves();
  EXPECT_EQ(saves->GetString("REPAIR_NAME"), "KOVA");
  EXPECT_EQ(saves->GetInt("REPAIR_COMMAND_DEL_ROCK", 0), 1) << "DEL ROCK was learned";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, OneDevicePlaythroughTest,
    ::testing::Values(OneDevice{"Keys", "first-start-by-keys", {"press", "release", "tap", "hold", "type"}},
                      OneDevice{"Gamepad", "first-start-by-gamepad", GamepadInputs()},
                      OneDevice{"Pointer", "first-start-by-pointer", {"click", "drag"}}),
    [](const ::testing::TestParamInfo<OneDevice>& param) { return std::string(param.param.name); });

TEST_F(PlaythroughTest, AHintIsBoughtWithNoAdToBeHadThroughTheGamesOwnMovieAndThePromotionQuestion) {
  ASSERT_TRUE(PlayAll({"first-start", "hint-by-video"}));
  EXPECT_EQ(Report()["bug_count"], 14) << "the hints changed nothing in the world";
}

TEST_F(PlaythroughTest, AContinuedGameHasItsFlagsNameAndCommandsAndTheVillageIsRepaired) {
  ASSERT_TRUE(PlayAll({"first-start", "village"}));
  EXPECT_EQ(Report()["bug_count"], 10);
  for (const char* flag : {"Npc00_Girl_AddTalk", "AddTalkFirst", "Npc02_Mother_AddTalk", "Door00_AddDoor",
                           "Door00_Open", "Nazo_GardWife", "Road00_ChgRoad"}) {
    EXPECT_TRUE(FlagOn(flag)) << flag;
  }
}

TEST_F(PlaythroughTest, TheSheetsReadByTalkingAreThereToReadAgainInTheItemWindow) {
  ASSERT_TRUE(PlayAll({"first-start", "item-window"}));
  auto saves = Saves();
  for (const char* item : {"REPAIR_Item00_DelRock", "REPAIR_Item01_AddTalk", "REPAIR_Item04_AddDoor"}) {
    EXPECT_EQ(saves->GetInt(item, 0), 1) << item;
  }
  EXPECT_EQ(saves->GetInt("REPAIR_Item02_ChgSign", 0), 0);
}

TEST_F(PlaythroughTest, TheCrossroadsTheApproachAndTheCastleArePlayable) {
  ASSERT_TRUE(PlayAll({"first-start", "village", "crossroads-and-castle"}));
  EXPECT_EQ(Report()["bug_count"], 4);
  for (const char* flag : {"Chair00_ChgSign", "ChgSignFirst", "Tree02_MovTree", "Road02_ChgRoad", "Npc06_Gard_AddTalk",
                           "Step00_AddStep", "Npc05_Gard_Move", "Door03_Open", "Door05_Open", "Door01_AddDoor"}) {
    EXPECT_TRUE(FlagOn(flag)) << flag;
  }
}

TEST_F(PlaythroughTest, TheLibraryOpensTheArchiveAndTheLockAndTheQueensNameAreSolved) {
  ASSERT_TRUE(PlayAll({"first-start", "village", "crossroads-and-castle", "library-and-riddles"}));
  EXPECT_EQ(Report()["bug_count"], 2);
  for (const char* flag : {"Door04_Open", "Door02_MovDoor", "Sign00_MovSign", "Door02_Open", "Nazo_KingNumLock",
                           "Door01_Open", "Nazo_TellQueenName"}) {
    EXPECT_TRUE(FlagOn(flag)) << flag;
  }
}

TEST_F(PlaythroughTest, TheBridgeAndBugyAreTheLastBugsAndTheSoloEndFollows) {
  ASSERT_TRUE(PlayAll({"first-start", "village", "crossroads-and-castle", "library-and-riddles", "forest-and-bugy"}));
  EXPECT_EQ(Report()["bug_count"], 0);
  EXPECT_TRUE(FlagOn("Road03_AddRoad"));
  EXPECT_TRUE(FlagOn("Npc01__Bugy_DelBugy"));
  EXPECT_FALSE(FlagOn("Event00")) << "no event has played";
  EXPECT_TRUE(FlagOn("ClearedDelPlayer")) << "the solo end was reached";
  EXPECT_FALSE(FlagOn("ClearedAddPlayer"));
}

TEST_F(PlaythroughTest, TheStoryEventsPlayOnTheWayAndWhatTheyBrokeIsRepaired) {
  ASSERT_TRUE(PlayAll({"first-start", "village", "bugy-events"}));
  EXPECT_EQ(Report()["bug_count"], 9);
  for (const char* flag :
       {"Event02", "Event00", "Road01_ChgRoad", "Rock01_DelRock", "Chair01_ChgSign", "Tree00_StpTree", "Tree01_StpTree",
        "Road03_AddRoad", "Event01", "Npc01__Bugy_DelBugy", "Rock02_DelRock", "Sign00_DelSign"}) {
    EXPECT_TRUE(FlagOn(flag)) << flag;
  }
}

TEST_F(PlaythroughTest, DeletingOneselfAtTheMirrorWithBugsLeftEndsBadlyAndLeadsBackIntoTheGame) {
  ASSERT_TRUE(PlayAll({"first-start", "village", "bugy-events", "bad-end"}));
  EXPECT_FALSE(FlagOn("Del_Player_Bad_End")) << "the end screen's way back lowers it";
  EXPECT_FALSE(FlagOn("ClearedDelPlayer")) << "a bad end clears nothing";
  EXPECT_FALSE(FlagOn("ClearedAddPlayer"));
  EXPECT_TRUE(FlagOn("Event01"));
  EXPECT_TRUE(FlagOn("Chair00_ChgSign")) << "the game went on with a repair";
  EXPECT_EQ(Report()["bug_count"], 8);
}

// From a fresh save through both of BUGY's events to the mirror as the last bug.
constexpr std::initializer_list<const char*> kToTheMirror = {"first-start", "village", "bugy-events",
                                                             "castle-after-events"};

TEST_F(PlaythroughTest, TheSoloEndAfterTheEventsIsSharedAndLeadsBackIntoTheGameAndOnToTheRepairEnd) {
  ASSERT_TRUE(PlayAll(kToTheMirror));
  ASSERT_TRUE(Play("solo-end"));
  EXPECT_TRUE(std::filesystem::exists(data / "image.png")) << "the shared picture, in the data folder";
  EXPECT_TRUE(FlagOn("ClearedDelPlayer"));
  EXPECT_FALSE(FlagOn("ClearedAddPlayer"));
  EXPECT_EQ(Report()["bug_count"], 1) << "one step before the end again";
  std::filesystem::remove(data / "image.png");
  ASSERT_TRUE(Play("repair-end"));
  EXPECT_TRUE(std::filesystem::exists(data / "image.png")) << "shared again after the repair end";
  EXPECT_TRUE(FlagOn("ClearedAddPlayer")) << "the ending reached last";
  EXPECT_FALSE(FlagOn("ClearedDelPlayer"));
  EXPECT_EQ(Report()["bug_count"], 1);
}

TEST_F(PlaythroughTest, TheSoloEndFromTheLastBugIsPlayedToItsScreenAndBackByTheGamepadAlone) {
  ExpectOnlyInputsOf("solo-end-by-gamepad", GamepadInputs());
  ASSERT_TRUE(PlayAll(kToTheMirror));
  ASSERT_TRUE(Play("solo-end-by-gamepad"));
  EXPECT_TRUE(std::filesystem::exists(data / "image.png")) << "the shared picture, in the data folder";
  EXPECT_TRUE(FlagOn("ClearedDelPlayer"));
  EXPECT_FALSE(FlagOn("Mirror00_DelPlayer")) << "the way back lowers it";
  EXPECT_EQ(Report()["bug_count"], 1);
}

TEST_F(PlaythroughTest, TheRepairEndAfterTheEventsWritesThePlayerBackIsSharedAndLeadsBackIntoTheGame) {
  ASSERT_TRUE(PlayAll(kToTheMirror));
  ASSERT_TRUE(Play("repair-end"));
  EXPECT_TRUE(std::filesystem::exists(data / "image.png")) << "the shared picture, in the data folder";
  EXPECT_TRUE(FlagOn("ClearedAddPlayer"));
  EXPECT_FALSE(FlagOn("ClearedDelPlayer"));
  for (const char* flag : {"LeftBugZero", "AddPlayer", "DelPlayer", "Mirror00_DelPlayer"}) {
    EXPECT_FALSE(FlagOn(flag)) << flag << " is lowered by the way back";
  }
  EXPECT_EQ(Report()["bug_count"], 1);
}

TEST_F(PlaythroughTest, TheScreensButtonsAndTheConsoleOverThePauseMenuRepairToo) {
  ASSERT_TRUE(PlayAll({"first-start", "screen-and-pause-console"}));
  EXPECT_EQ(Report()["bug_count"], 12);
  EXPECT_TRUE(FlagOn("Npc00_Girl_AddTalk"));
  EXPECT_TRUE(FlagOn("Npc02_Mother_AddTalk"));
}

TEST_F(PlaythroughTest, ThePauseMenuStoresTheVolumesAndReturnsToTheTitle) {
  ASSERT_TRUE(PlayAll({"first-start", "pause-menu"}));
  auto saves = Saves();
  EXPECT_EQ(saves->GetInt("REPAIR_BGM", 0), 3);
  EXPECT_EQ(saves->GetInt("REPAIR_SE", 0), 6);
  EXPECT_EQ(saves->GetInt("REPAIR_Rock00_DelRock", 0), 1) << "the game is still saved";
}

TEST_F(PlaythroughTest, DeletingTheSaveFromTheTitleKeepsTheVolumes) {
  ASSERT_TRUE(PlayAll({"first-start", "pause-menu", "delete-save"}));
  auto saves = Saves();
  EXPECT_EQ(saves->GetInt("REPAIR_BGM", 0), 3);
  EXPECT_EQ(saves->GetInt("REPAIR_SE", 0), 6);
  EXPECT_FALSE(saves->HasKey("REPAIR_Rock00_DelRock"));
  EXPECT_FALSE(saves->HasKey("REPAIR_NAME"));
  EXPECT_FALSE(saves->HasKey("REPAIR_COMMAND_DEL_ROCK"));
}

}  // namespace
