/*
 * Checks how the command registry learns commands from typed text and lists them. Set turns an
 * exact command text into a learned entry, stores its flag in the save data and reports it to
 * analytics once; GetList shows learned commands and a placeholder for the rest. Load brings
 * learned commands back from the stored flags, except the two containing the player's name. That
 * name is read when the registry is built, so it has to be set beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/CommandManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"

namespace {

using App::scripts::Analytics::GoogleAnalyticsManager;
using App::scripts::System::CommandManager;
using App::scripts::System::PlayerName;
using App::scripts::System::SaveDataManager;
using Command = CommandManager::Command;

constexpr const char* kDelRockReport = "[GoogleAnalytics] Track : Nazo / COMMAND_DEL_ROCK | GetCommand \\ 0";

// A game scene holding the save data on an in-memory store, the analytics
// manager (logging its reports) and a registry built for the player KOVA.
class CommandManagerTest : public ::testing::Test {
 protected:
  // The name comes first because the registry builds its ADD and DEL texts from it when added. The
  // save data and analytics objects are also in the scene before the registry.
  CommandManagerTest() {
    PlayerName::Set("KOVA");
    saveData_ = &runtime_.scene().CreateObject("SaveData").AddComponent<SaveDataManager>();
    engine::GameObject& analytics = runtime_.scene().CreateObject("GoogleAnalytics");
    analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
    analytics.AddComponent<GoogleAnalyticsManager>();
    commands_ = &runtime_.scene().CreateObject("CommandManager").AddComponent<CommandManager>();
  }
  // The player name is static and outlives the fixture. Without this reset, KOVA or MIRA would
  // leak into later tests, including the one that expects the initial name.
  ~CommandManagerTest() override { PlayerName::Set(PlayerName::kInitial); }

  static std::vector<std::string> Unknown(std::size_t count) {
    return std::vector<std::string>(count, std::string(CommandManager::kUnknown));
  }

  // Members are destroyed in reverse order, so the runtime and its components go while the store
  // and its scope still exist.
  std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope_{*store_};
  engine::LogCapture log_;
  engine::CoreRuntime runtime_;
  SaveDataManager* saveData_ = nullptr;
  CommandManager* commands_ = nullptr;
};

// The flag is expected to be the enumerator's name with a prefix, so DEL_ROCK maps to
// COMMAND_DEL_ROCK. NONE is no command and has no such flag.
TEST_F(CommandManagerTest, EveryCommandHasItsOwnLearnedFlag) {
  for (const auto& entry : Brindle::Utility::EnumTable<Command>()) {
    if (entry.value == Command::NONE) continue;
    EXPECT_EQ(Brindle::Utility::ToString(CommandManager::LearnedFlag(entry.value)),
              "COMMAND_" + std::string(entry.name));
  }
}

struct TextCase {
  const char* text;
  bool exists;
  Define::Flag flag;
};

class CommandTextTest : public CommandManagerTest, public ::testing::WithParamInterface<TextCase> {};

// Texts are compared exactly: case, blanks and the name as it was at build time.
TEST_P(CommandTextTest, KnowsTheCommandsByTheirExactText) {
  const TextCase c = GetParam();
  EXPECT_EQ(commands_->IsExistCommand(c.text), c.exists);
  EXPECT_EQ(commands_->ToEnum(c.text), c.flag);
}

// The refused texts include near misses: the enumerator's spelling "ADD Player", the initial name
// TAFO in place of KOVA, and the placeholder shown for unknown commands.
INSTANTIATE_TEST_SUITE_P(Texts, CommandTextTest,
                         ::testing::Values(TextCase{"DEL ROCK", true, Define::Flag::COMMAND_DEL_ROCK},
                                           TextCase{"DEL BUGY", true, Define::Flag::COMMAND_DEL_BUGY},
                                           TextCase{"ADD KOVA", true, Define::Flag::COMMAND_ADD_Player},
                                           TextCase{"DEL KOVA", true, Define::Flag::COMMAND_DEL_Player},
                                           TextCase{"del rock", false, Define::Flag::None},
                                           TextCase{"DELROCK", false, Define::Flag::None},
                                           TextCase{"ADD Player", false, Define::Flag::None},
                                           TextCase{"ADD TAFO", false, Define::Flag::None},
                                           TextCase{"??? ????", false, Define::Flag::None},
                                           TextCase{"", false, Define::Flag::None}));

// There are 15 commands but 14 lines, because the ADD and DEL commands for the player share the
// last one.
TEST_F(CommandManagerTest, AFreshRegistryListsFourteenUnknownCommands) {
  EXPECT_EQ(commands_->GetList(), Unknown(14));
  EXPECT_EQ(commands_->List().size(), 15u);
}

TEST_F(CommandManagerTest, LearningACommandListsItStoresItsFlagAndReportsItOnce) {
  commands_->Set("DEL ROCK");
  const std::vector<std::string> list = commands_->GetList();
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list[0], "DEL ROCK");
  EXPECT_EQ(std::vector<std::string>(list.begin() + 1, list.end()), Unknown(13));
  EXPECT_TRUE(saveData_->IsFlag(Define::Flag::COMMAND_DEL_ROCK));
  EXPECT_EQ(log_.Count(kDelRockReport), 1u);

  // Learning is idempotent: the count of 1 covers both calls.
  commands_->Set("DEL ROCK");
  EXPECT_EQ(log_.Count(kDelRockReport), 1u) << "a command already learned is not reported again";
}

TEST_F(CommandManagerTest, TextsThatAreNoCommandTeachNothing) {
  commands_->Set("del rock");
  commands_->Set("");
  EXPECT_EQ(commands_->GetList(), Unknown(14));
  EXPECT_EQ(log_.Count("GetCommand"), 0u);
}

// Once both player commands are learned, ADD takes the shared line over from DEL. Set also writes
// the DEL flag to the save data, whereas SetAddPlayer changes the registry alone.
TEST_F(CommandManagerTest, TheLastLineIsTheDelCommandUntilTheAddCommandIsLearned) {
  EXPECT_EQ(commands_->GetList().back(), "??? ????");
  commands_->Set("DEL KOVA");
  EXPECT_EQ(commands_->GetList().back(), "DEL KOVA");
  EXPECT_TRUE(saveData_->IsFlag(Define::Flag::COMMAND_DEL_Player));
  commands_->SetAddPlayer();
  EXPECT_EQ(commands_->GetList().back(), "ADD KOVA");
  EXPECT_FALSE(saveData_->IsFlag(Define::Flag::COMMAND_ADD_Player)) << "SetAddPlayer stays in memory";
}

TEST_F(CommandManagerTest, LoadRestoresTheStoredCommandsButNotThePlayerCommands) {
  for (const Define::Flag flag : {Define::Flag::COMMAND_ADD_TALK, Define::Flag::COMMAND_DEL_BUGY,
                                  Define::Flag::COMMAND_ADD_Player, Define::Flag::COMMAND_DEL_Player}) {
    saveData_->SetFlag(flag);
  }
  commands_->Load();
  std::vector<std::string> expected = Unknown(14);
  expected[1] = "ADD TALK";
  expected[12] = "DEL BUGY";
  EXPECT_EQ(commands_->GetList(), expected);

  // Load only adds: clearing a stored flag does not remove a command the registry already knows.
  saveData_->OffFlag(Define::Flag::COMMAND_ADD_TALK);
  commands_->Load();
  EXPECT_EQ(commands_->GetList(), expected) << "Load never unlearns";
}

TEST_F(CommandManagerTest, TheNameIsTakenWhenTheRegistryIsBuilt) {
  PlayerName::Set("MIRA");
  EXPECT_TRUE(commands_->IsExistCommand("ADD KOVA"));
  EXPECT_FALSE(commands_->IsExistCommand("ADD MIRA"));
  // A second registry, built after the name change, picks up MIRA while the first one keeps KOVA.
  auto& rebuilt = runtime_.scene().CreateObject("NextScene").AddComponent<CommandManager>();
  EXPECT_TRUE(rebuilt.IsExistCommand("DEL MIRA"));
}

TEST(PlayerNameTest, StartsAsTafo) { EXPECT_EQ(PlayerName::Get(), "TAFO"); }

}  // namespace
