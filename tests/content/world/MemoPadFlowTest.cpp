// The memo pad in the real game: the left menu's memo button, when it shows,
// what it is ignored in, and the pad over the console.
#include <gtest/gtest.h>

#include <string>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Button.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/memo/MemoManager.h"

namespace {

using Define::Flag;
using MemoFlowMode = App::scripts::System::GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;

constexpr int kMemoFlowFadeFrames = 31;

bool MemoButtonShown(AuthoredScene& scene) {
  const engine::GameObject* button = scene.scene().FindObject("LeftMenuMemoButton");
  return button != nullptr && button->activeInHierarchy();
}

bool MemoPadOpen() { return MemoManager::I() != nullptr && MemoManager::I()->IsOpen(); }

// Presses the memo button whether or not it shows, as a stale click would.
void PressMemoButton(AuthoredScene& scene) {
  engine::GameObject* button = scene.scene().FindObject("LeftMenuMemoButton");
  ASSERT_NE(button, nullptr);
  button->SetActive(true);
  button->GetComponent<engine::Button>()->Click();
}

TEST(MemoPadFlowTest, TheConsoleShowsTheMemoButtonAndItsEscapePutsItBackAsItWas) {
  AuthoredScene scene({Flag::Rock00_DelRock});
  scene.Frames(kMemoFlowFadeFrames);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Walk);
  EXPECT_FALSE(MemoButtonShown(scene));
  scene.Tap(Key::X);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Console);
  EXPECT_TRUE(MemoButtonShown(scene));
  scene.Tap(Key::Escape);
  EXPECT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Walk);
  EXPECT_FALSE(MemoButtonShown(scene)) << "it was not showing before the console";

  // A riddle sheet shows it; the console opened over the sheet leaves it there.
  scene.Warp("Npc04");
  for (int i = 0; i < 4; ++i) scene.Tap(Key::Z);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Talk);
  ASSERT_TRUE(MemoButtonShown(scene)) << "the sheet shows the memo button";
  scene.Tap(Key::X);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Console);
  scene.Tap(Key::Escape);
  EXPECT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Talk);
  EXPECT_TRUE(MemoButtonShown(scene)) << "it was showing before the console";
}

TEST(MemoPadFlowTest, TheMemoButtonOpensThePadOverTheConsoleAndReportsIt) {
  AuthoredScene scene({Flag::Rock00_DelRock});
  scene.Frames(kMemoFlowFadeFrames);
  scene.Tap(Key::X);
  engine::LogCapture log;
  scene.Click("LeftMenuMemoButton");
  EXPECT_TRUE(MemoPadOpen());
  EXPECT_TRUE(log.Contains("Game_Memo")) << "the opening is reported";
  // The pad takes the keys: Escape closes it and not the console beneath.
  scene.Tap(Key::Escape);
  EXPECT_FALSE(MemoPadOpen());
  EXPECT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Console);
}

TEST(MemoPadFlowTest, TheMemoButtonIsIgnoredInATutorialAndWhileACommandIsApplied) {
  AuthoredScene scene;
  for (int i = 0; i < kMemoFlowFadeFrames + 5 && scene.Flow().CurrentState() != MemoFlowMode::Tutorial; ++i) {
    scene.Frames(1);
  }
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Tutorial);
  PressMemoButton(scene);
  EXPECT_FALSE(MemoPadOpen()) << "during the walking tutorial";
  for (int page = 0; page < 3; ++page) scene.Tap(Key::Return);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Walk);
  scene.Warp("Rock00");
  scene.Tap(Key::X);
  ASSERT_EQ(scene.Flow().CurrentState(), MemoFlowMode::Console);
  scene.Type("DELROCK");
  scene.Tap(Key::Return);
  ASSERT_TRUE(scene.Flow().IsRepair());
  EXPECT_FALSE(MemoButtonShown(scene)) << "hidden as the command is accepted";
  PressMemoButton(scene);
  EXPECT_FALSE(MemoPadOpen()) << "while the command is applied";
}

}  // namespace
