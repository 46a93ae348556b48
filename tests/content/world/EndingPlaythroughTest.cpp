// Both good endings played by a player's keys from a game one step before
// them, on the authored world: the last repair at the mirror (and, for the
// repair end, the player written back on the pause menu's character list),
// the whole ending, its end screen, and the way back into the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "WalkthroughPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiText.h"
#include "game/ending/scenes/EndingManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/ending/EndingUI.h"
#include "game/world/GimmickController.h"

namespace {

using App::scripts::System::SaveDataManager;
using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::OneStepBeforeTheEnd;
using tinkerlight::world_content::PlayerNamed;

bool Stored(Flag flag) { return SaveDataManager::I()->IsFlag(flag); }

std::string Shown(AuthoredScene& scene, const std::string& name) {
  engine::GameObject* object = scene.scene().FindObject(name);
  return object != nullptr && object->activeInHierarchy() ? object->GetComponent<engine::UiText>()->text() : "";
}

bool RunUntil(AuthoredScene& scene, const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit && !done(); ++frame) scene.Frames(1);
  return done();
}

struct Ending {
  const char* what;
  bool letterRead;  // the guard's wife's riddle solved: the mirror takes the player away
  bool writeBack;   // then ADD {0} on the character list
  const char* title;
  Flag cleared;
};

class EndingPlaythroughTest : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingPlaythroughTest, TheLastRepairsByKeysPlayTheEndingToItsScreenAndBackIntoTheGame) {
  const Ending& ending = GetParam();
  const PlayerNamed name("KOVA");
  std::vector<Flag> saved = OneStepBeforeTheEnd();
  if (ending.letterRead) saved.push_back(Flag::Nazo_GardWife);
  AuthoredScene scene(saved);
  ASSERT_TRUE(scene.PlayUntilWalking());
  scene.Warp("Mirror00");
  scene.Tap(Key::X);
  scene.Type("DELKOVA");
  scene.Tap(Key::Return);
  if (ending.writeBack) {
    ASSERT_TRUE(RunUntil(
        scene, [&] { return scene.Flow().CurrentState() == Mode::Walk; }, 400));
    EXPECT_TRUE(Stored(Flag::DelPlayer)) << "the player is gone, the mirror still buggy";
    scene.Tap(Key::Escape);
    scene.Click("PauseCharaListButton");
    scene.Tap(Key::X);
    scene.Type("ADDKOVA");
    scene.Tap(Key::Return);
  }
  ASSERT_TRUE(RunUntil(
      scene, [&] { return scene.Flow().CurrentState() == Mode::Ending; }, 400));
  EXPECT_TRUE(Stored(ending.cleared));
  // The whole ending, to the end screen's message.
  ASSERT_TRUE(RunUntil(
      scene, [] { return EndingUI::I()->CurrentState() == EndingUI::State::Message; }, 60 * 130));
  EXPECT_EQ(Shown(scene, "EndingTitleText"), ending.title);
  scene.Frames(10);
  // The message turned, from the share button (the keys' first) left to the way back, and yes.
  for (const Key key : {Key::Z, Key::Left, Key::Return, Key::Right, Key::Return}) {
    scene.Tap(key);
    scene.Frames(6);
  }
  ASSERT_TRUE(RunUntil(
      scene, [&] { return scene.Flow().CurrentState() == Mode::Walk; }, 120))
      << "back in the game";
  for (const Flag flag : {Flag::LeftBugZero, Flag::AddPlayer, Flag::DelPlayer, Flag::Mirror00_DelPlayer}) {
    EXPECT_FALSE(scene.IsOn(flag)) << Brindle::Utility::ToString(flag);
  }
  EXPECT_TRUE(Stored(ending.cleared)) << "the ending stays recorded";
  EXPECT_TRUE(scene.Gimmick("Mirror00").IsBug()) << "one step before the end again";
}

INSTANTIATE_TEST_SUITE_P(GoodEndings, EndingPlaythroughTest,
                         ::testing::Values(Ending{"Solo", false, false, "SOLO END", Flag::ClearedDelPlayer},
                                           Ending{"Repair", true, true, "RO ZEDI END", Flag::ClearedAddPlayer}),
                         [](const auto& param) { return std::string(param.param.what); });

}  // namespace
