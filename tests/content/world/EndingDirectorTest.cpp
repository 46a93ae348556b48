// The ending director on the authored world: which ending the flags choose,
// what it records and plays, and how the game flow hands the scene over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ending/EndingSprite.h"
#include "game/ending/scenes/EndingController05.h"
#include "game/ending/scenes/EndingController06.h"
#include "game/ending/scenes/EndingController07.h"
#include "game/ending/scenes/EndingManager.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using App::scripts::System::FlagManager;
using App::scripts::System::SaveDataManager;
using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using App::scripts::Ending::EndingController05;
using App::scripts::Ending::EndingController06;
using App::scripts::Ending::EndingController07;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

constexpr int kDirectorFadeFrames = 40;

bool Stored(Flag flag) { return SaveDataManager::I()->IsFlag(flag); }
bool PlayerRemoved() { return App::scripts::Player::PlayerManager::I()->Player()->IsDel(); }

// Raises the ending's flags in the flag table as the last repair would, without recounting the bugs.
void Raise(const std::vector<Flag>& flags) {
  for (const Flag flag : flags) FlagManager::I()->SetFlag(flag, true);
}

TEST(EndingDirectorTest, TheThreeFlagsChooseTheEndingItsMusicItsRecordAndItsLastScene) {
  struct Case {
    const char* what;
    std::vector<Flag> raised;
    Flag cleared;  // None: neither changes
    const char* music;
    bool closes05, closes06, closes07;
  };
  const std::vector<Case> cases = {
      {"written back at zero bugs",
       {Flag::LeftBugZero, Flag::AddPlayer},
       Flag::ClearedAddPlayer,
       "Play BGMRepairEnd",
       false,
       true,
       false},
      {"zero bugs alone", {Flag::LeftBugZero}, Flag::ClearedDelPlayer, "Play BGMSoloEnd", true, false, false},
      {"the bad end, whatever else",
       {Flag::Del_Player_Bad_End, Flag::LeftBugZero, Flag::AddPlayer},
       Flag::None,
       "",
       false,
       false,
       true},
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    // The other cleared flag is up from an earlier clear: only the latest stays.
    AuthoredScene scene(
        {Flag::Rock00_DelRock, c.cleared == Flag::ClearedAddPlayer ? Flag::ClearedDelPlayer : Flag::ClearedAddPlayer});
    scene.Frames(kDirectorFadeFrames);
    ASSERT_EQ(scene.Flow().CurrentState(), Mode::Walk);
    const bool addedBefore = Stored(Flag::ClearedAddPlayer);
    Raise(c.raised);
    scene.Frames(2);
    EXPECT_EQ(scene.Flow().CurrentState(), Mode::Ending);
    auto& director = *EndingManager::I();
    auto& alone = *scene.scene().FindObjectOfType<EndingController05>();
    auto& together = *scene.scene().FindObjectOfType<EndingController06>();
    auto& bad = *scene.scene().FindObjectOfType<EndingController07>();
    for (int frame = 0; frame < 60 * 150 && !alone.IsEnd() && !together.IsEnd() && !bad.IsEnd(); ++frame) {
      scene.Frames(1);
    }
    EXPECT_EQ(alone.IsEnd(), c.closes05);
    EXPECT_EQ(together.IsEnd(), c.closes06);
    EXPECT_EQ(bad.IsEnd(), c.closes07);
    if (c.cleared == Flag::None) {
      EXPECT_EQ(director.CurrentState(), EndingManager::State::None) << "the bad end skips the director's steps";
      EXPECT_EQ(Stored(Flag::ClearedAddPlayer), addedBefore) << "no cleared flag changes";
      EXPECT_FALSE(Stored(Flag::ClearedDelPlayer));
      EXPECT_FALSE(log.Contains("Play BGMSoloEnd") || log.Contains("Play BGMRepairEnd")) << "the music stays";
      EXPECT_TRUE(PlayerRemoved());
    } else {
      EXPECT_TRUE(Stored(c.cleared));
      EXPECT_FALSE(Stored(c.cleared == Flag::ClearedAddPlayer ? Flag::ClearedDelPlayer : Flag::ClearedAddPlayer));
      EXPECT_EQ(log.Count(c.music), 1U) << "the ending's music starts once";
    }
    EXPECT_NE(EndingUI::I()->CurrentState(), EndingUI::State::None) << "the end screen follows";
  }
}

// The bad end waits one second on the world the player left, then the end screen comes.
TEST(EndingDirectorTest, TheBadEndOpensTheEndScreenOneSecondAfterItStarts) {
  const PlayerNamed name("KOVA");
  AuthoredScene scene({Flag::Rock00_DelRock, Flag::Del_Player_Bad_End});
  int frames = 0;
  while (scene.Flow().CurrentState() != Mode::Ending && frames < 120) {
    scene.Frames(1);
    ++frames;
  }
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Ending) << "a saved bad end plays again as the game walks";
  EXPECT_TRUE(PlayerRemoved());
  frames = 0;
  while (EndingUI::I()->CurrentState() == EndingUI::State::None && frames < 300) {
    scene.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_FALSE(EndingSprite::I()->Current().has_value()) << "no illustration in the bad end";
}

// Writing oneself back on the pause menu's character list ends the game with
// the menu still open; the repair moment closes it under its white. (The
// world here is one in which that ADD is the last repair.)
TEST(EndingDirectorTest, TheRepairEndFromThePauseConsoleKeepsTheMenuOpenUntilTheWhite) {
  const PlayerNamed name("KOVA");
  AuthoredScene scene({Flag::Rock00_DelRock});
  scene.Frames(kDirectorFadeFrames);
  FlagManager::I()->SetBugCounter([] { return 0; });
  scene.Tap(engine::Key::Escape);
  scene.Click("PauseCharaListButton");
  scene.Tap(engine::Key::X);
  scene.Type("ADDKOVA");
  scene.Tap(engine::Key::Return);
  for (int frame = 0; frame < 200 && scene.Flow().CurrentState() != Mode::Ending; ++frame) scene.Frames(1);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Ending);
  EXPECT_TRUE(Stored(Flag::AddPlayer));
  auto& pause = *App::scripts::UI::UIManager::I()->PauseManager();
  EXPECT_NE(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::None) << "the menu stays up";
  EXPECT_EQ(EndingManager::I()->CurrentState(), EndingManager::State::Ending00);
  // Its way back is closed: neither the back key nor the pad's B leaves the menu into the game.
  scene.Tap(engine::Key::Escape);
  scene.Tap(engine::Key::X);
  EXPECT_NE(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::None);
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Ending);
  for (int frame = 0; frame < 60 * 6 && pause.CurrentState() != App::scripts::UI::PauseUIManager::State::None;
       ++frame) {
    scene.Frames(1);
  }
  EXPECT_EQ(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::None) << "closed under the white";
  EXPECT_FALSE(PlayerRemoved()) << "the player written back stays in the world";
}

}  // namespace
