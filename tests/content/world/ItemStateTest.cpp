// The item window in the game: opened while walking by the item key, the
// pad's Y and the on-screen item button, showing the sheets the save data
// holds, and back to walking when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/GamepadButton.h"
#include "engine/render/Button.h"
#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/hud/OnscreenPadSetting.h"
#include "game/ui/item/ItemIconUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"

namespace {

using App::scripts::System::SaveDataManager;
using App::scripts::UI::UIManager;
using Define::Flag;
using engine::Key;
using Mode = App::scripts::System::GameModeManager::State;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

constexpr int kItemStateFade = 31;

ItemWindowUI& ItemStateWindow() { return *UIManager::I()->ItemWindow(); }

// The slots the window shows as held, in order.
std::vector<int> ItemStateHeldSlots(AuthoredScene& scene) {
  std::vector<int> held;
  for (int slot = 0; slot < 11; ++slot) {
    const engine::GameObject* icon = scene.scene().FindObject("ItemIcon" + std::to_string(slot));
    if (icon != nullptr && icon->GetComponent<App::scripts::UI::ItemIconUI>()->IsItem()) held.push_back(slot);
  }
  return held;
}

bool ItemStateMemoButtonShown() { return UIManager::I()->LeftMenu()->IsActiveMemo(); }

class ItemStateTest : public ::testing::Test {
 protected:
  ItemStateTest() : scene_({Flag::Rock00_DelRock, Flag::Item01_AddTalk, Flag::Item07_Mail}) {}

  // The memo pad's own button is wired by its window; any handler lets the flow show it.
  void ToWalk() {
    UIManager::I()->LeftMenu()->SetupMemoButton([] {});
    scene_.Frames(kItemStateFade + 2);
    ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
  }

  void TapPad(engine::GamepadButton button) {
    scene_.input().InjectGamepadButton(button, true);
    scene_.Frames(1);
    scene_.input().InjectGamepadButton(button, false);
    scene_.Frames(1);
  }

  // The on-screen item button, pressed whether or not the state shows it.
  void PressItemButton() {
    engine::GameObject* button = scene_.scene().FindObject("ItemButton");
    ASSERT_NE(button, nullptr);
    for (engine::GameObject* shown = button; shown != nullptr; shown = shown->parent()) shown->SetActive(true);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click()) << "the button took the press";
    scene_.Frames(1);
  }

  engine::LogCapture log_;
  // The on-screen pad in sight whatever was used last, as the player may set it.
  App::scripts::UI::OnscreenPadSetting padSetting_{App::scripts::UI::OnscreenPadMode::Always};
  engine::ServiceScope<App::scripts::UI::OnscreenPadSetting> padScope_{padSetting_};
  PlayerNamed name_{"KOVA"};
  AuthoredScene scene_;
};

// Q while walking: the pad goes, the memo button comes, the held sheets are
// there to step through; Escape closes it and walking resumes, with the pad
// and without the memo button (and without the pause the same Escape would open).
TEST_F(ItemStateTest, TheItemKeyOpensTheWindowAndItsBackLeadsToWalking) {
  ToWalk();
  EXPECT_TRUE(UIManager::I()->Controller()->IsOpen());
  EXPECT_FALSE(ItemStateMemoButtonShown());
  scene_.Tap(Key::Q);
  ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Item);
  EXPECT_TRUE(ItemStateWindow().IsOpen());
  EXPECT_FALSE(UIManager::I()->Controller()->IsOpen());
  EXPECT_TRUE(ItemStateMemoButtonShown());
  EXPECT_EQ(ItemStateHeldSlots(scene_), (std::vector<int>{1, 7}));
  EXPECT_EQ(ItemStateWindow().Index(), 1);
  scene_.Tap(Key::Right);
  EXPECT_EQ(ItemStateWindow().Index(), 7);
  EXPECT_EQ(scene_.Flow().CurrentState(), Mode::Item) << "the arrow keys step, they do not walk";
  scene_.Tap(Key::Escape);
  EXPECT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
  EXPECT_FALSE(ItemStateWindow().IsOpen());
  EXPECT_FALSE(ItemStateMemoButtonShown());
  EXPECT_TRUE(UIManager::I()->Controller()->IsOpen());
  scene_.Frames(2);
  EXPECT_EQ(UIManager::I()->PauseManager()->CurrentState(), App::scripts::UI::PauseUIManager::State::None);
}

TEST_F(ItemStateTest, ThePadsYAndTheOnScreenButtonOpenItToo) {
  ToWalk();
  TapPad(engine::GamepadButton::Y);
  ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Item);
  TapPad(engine::GamepadButton::B);
  ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
  scene_.Frames(2);
  scene_.Click("ItemButton");
  EXPECT_EQ(scene_.Flow().CurrentState(), Mode::Item);
  scene_.Click("ItemWindowBackButton");
  EXPECT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
}

TEST_F(ItemStateTest, OpeningReportsTheButtonAndTheView) {
  ToWalk();
  log_.Clear();
  scene_.Tap(Key::Q);
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Track : Button / Open | Game_Item \\ "));
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Change TrackView : Item"));
}

// Outside Walk the item button does nothing, even pressed while hidden.
TEST_F(ItemStateTest, TheItemButtonOutsideWalkingDoesNothing) {
  ToWalk();
  struct Elsewhere {
    const char* what;
    std::vector<Key> reach;
    Mode state;
    std::vector<Key> leave;
  };
  const std::vector<Elsewhere> states = {
      {"the console", {Key::X}, Mode::Console, {Key::Escape}},
      {"the pause menu", {Key::Escape}, Mode::Pause, {Key::Escape}},
  };
  for (const Elsewhere& elsewhere : states) {
    SCOPED_TRACE(elsewhere.what);
    for (const Key key : elsewhere.reach) scene_.Tap(key);
    ASSERT_EQ(scene_.Flow().CurrentState(), elsewhere.state);
    PressItemButton();
    EXPECT_EQ(scene_.Flow().CurrentState(), elsewhere.state);
    EXPECT_FALSE(ItemStateWindow().IsOpen());
    for (const Key key : elsewhere.leave) scene_.Tap(key);
    scene_.Frames(2);
    ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
  }
  scene_.Warp("Npc03");
  scene_.Tap(Key::Z);
  ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Talk);
  PressItemButton();
  scene_.Tap(Key::Q);
  EXPECT_EQ(scene_.Flow().CurrentState(), Mode::Talk);
  EXPECT_FALSE(ItemStateWindow().IsOpen());
}

// A sheet the talks stored straight into the save data, which the flag
// table never heard of, is held all the same; a flag only in the table is not.
TEST_F(ItemStateTest, TheWindowHoldsExactlyWhatTheSaveDataHolds) {
  ToWalk();
  SaveDataManager::I()->SetFlag(Flag::Item04_AddDoor);
  SaveDataManager::I()->OffFlag(Flag::Item07_Mail);
  ASSERT_FALSE(App::scripts::System::FlagManager::I()->IsFlag(Flag::Item04_AddDoor));
  ASSERT_TRUE(App::scripts::System::FlagManager::I()->IsFlag(Flag::Item07_Mail));
  scene_.Tap(Key::Q);
  ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Item);
  EXPECT_EQ(ItemStateHeldSlots(scene_), (std::vector<int>{1, 4}));
}

}  // namespace
