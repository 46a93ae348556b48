// The hints in the game scene of the authored world: the hint button's guards, the question before
// the video, the video's outcomes, the grace period after a reward, the banner, and an ending that
// starts under the question.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "game/ads/AdsSettings.h"
#include "game/hint/HintModeManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/hint/HintManager.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/kit/UIManager.h"

namespace {

using App::scripts::Ads::AdNetworkKind;
using App::scripts::Ads::AdsSettings;
using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using HintMode = HintModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;

// Each test drives the real game scene frame by frame and reads the result from the visibility of
// named objects, the hint mode and a count of end callbacks. The fixture puts the ads' settings
// and a hand-driven clock in place, then Walking() builds the scene, so it must come before any
// helper that uses scene_. From there a test opens the hints through the button, which has guards,
// or through OpenByCode(), which counts the endings. The guard table is the exception and builds a
// scene of its own for each row.
constexpr int kHintFlowFadeFrames = 33;

// An object that does not exist counts as not shown, and so does one under a hidden parent. A
// misspelt name would therefore pass every EXPECT_FALSE, so each name used here should also be
// expected as shown somewhere.
bool HintFlowShown(AuthoredScene& scene, const std::string& name) {
  const engine::GameObject* object = scene.scene().FindObject(name);
  return object != nullptr && object->activeInHierarchy();
}

// The hint button's press as a click would give it, shown or not: the guards are the flow's.
void PressHintButton(AuthoredScene& scene) {
  scene.scene().FindObject("LeftMenuHintButton")->GetComponent<engine::Button>()->Click();
  scene.Frames(1);
}

// The ads' network and the clock of the grace period, for the whole of a scene's life.
class HintFlowTest : public ::testing::Test {
 protected:
  // The network comes in through the constructor because the settings must be complete before the
  // scope publishes them and before a scene starts. Settings() is static, so it can run before any
  // member exists.
  explicit HintFlowTest(AdNetworkKind network = AdNetworkKind::None) : settings_(Settings(network)) {}

  static AdsSettings Settings(AdNetworkKind network) {
    AdsSettings settings;
    settings.network = network;
    settings.fillDelay = 0.5f;
    // The stub does nothing and answers true, so whatever calls it during a test has no effect
    // outside the test.
    settings.open = [](std::string_view) { return true; };
    return settings;
  }
  // The default flag skips the walking tutorial, in which the hint button is ignored. The mode is
  // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  AuthoredScene& Walking(std::vector<Flag> saved = {Flag::Rock00_DelRock}) {
    scene_.emplace(saved);
    scene_->Frames(kHintFlowFadeFrames);
    EXPECT_EQ(scene_->Flow().CurrentState(), Mode::Walk);
    return *scene_;
  }
  // Goes past the button and its guards. The callback adds to ended_, which is not reset between
  // calls, so a second completed flow in the same test is expected to bring it to 2.
  void OpenByCode() {
    HintModeManager::I()->Open(App::scripts::Hint::HintManager::I()->HintUserDataList(), [this] { ++ended_; });
    scene_->Frames(1);
  }
  HintMode Hints() const { return HintModeManager::I()->CurrentState(); }
  bool Shown(const std::string& name) { return HintFlowShown(*scene_, name); }

  // The order of these members matters: each service is built before its scope and both scopes
  // before the scene, and destruction runs the other way, so the scene is gone before the services
  // it uses.
  AdsSettings settings_;
  engine::ServiceScope<AdsSettings> settingsScope_{settings_};
  engine::ManualWallClock clock_{std::chrono::system_clock::time_point{std::chrono::hours(24 * 365 * 50)}};
  engine::ServiceScope<engine::WallClock> clockScope_{clock_};
  std::optional<AuthoredScene> scene_;
  int ended_ = 0;
};

// The "walking" row is the control: it shows that the same press does open the question when
// nothing forbids it.
TEST_F(HintFlowTest, TheHintButtonIsIgnoredWhileTheWorldMustNotBeInterrupted) {
  struct Guard {
    const char* what;
    std::vector<Flag> saved;
    std::function<void(AuthoredScene&)> reach;
    bool ignored;
  };
  // Return is the last input and no frames are added, so the command is still being applied when
  // the caller goes on. The pointers are captured as they are, which holds for string literals
  // only.
  const auto typeAt = [](const char* place, const char* letters) {
    return [place, letters](AuthoredScene& scene) {
      scene.Warp(place);
      scene.Tap(Key::X);
      scene.Type(letters);
      scene.Tap(Key::Return);
    };
  };
  const std::vector<Guard> guards{
      {"walking", {Flag::Rock00_DelRock}, [](AuthoredScene&) {}, false},
      {"the walking tutorial", {}, [](AuthoredScene&) {}, true},
      {"while a command is applied", {Flag::Rock00_DelRock}, typeAt("Npc00", "ADDTALK"), true},
      {"while a repaired tree moves",
       {Flag::Rock00_DelRock},
       [typeAt](AuthoredScene& scene) {
         typeAt("Tree02", "MOVTREE")(scene);
         for (int i = 0; i < 120 && scene.Flow().CurrentState() != Mode::RepairMoveGimmick; ++i) scene.Frames(1);
         ASSERT_EQ(scene.Flow().CurrentState(), Mode::RepairMoveGimmick);
       },
       true},
  };
  for (const Guard& guard : guards) {
    SCOPED_TRACE(guard.what);
    AuthoredScene scene(guard.saved);
    scene.Frames(kHintFlowFadeFrames);
    guard.reach(scene);
    // The row's label doubles as the selector for this precondition, so renaming the row in the
    // table would silently drop the check.
    if (std::string(guard.what) == "while a command is applied") {
      ASSERT_TRUE(scene.Flow().IsRepair());
    }
    PressHintButton(scene);
    EXPECT_EQ(HintFlowShown(scene, "DialogWindow"), !guard.ignored);
    EXPECT_EQ(HintFlowShown(scene, "HintFade"), !guard.ignored);
    EXPECT_EQ(HintModeManager::I()->CurrentState(), guard.ignored ? HintMode::None : HintMode::Dialog);
  }
}

TEST_F(HintFlowTest, TheHintKeyAndTheGamepadsBackPressTheHintButton) {
  Walking();
  scene_->Tap(Key::H);
  EXPECT_TRUE(Shown("DialogWindow")) << "H";
  scene_->Tap(Key::H);
  EXPECT_EQ(Hints(), HintMode::Dialog) << "the question over the game takes the keys";
  // The question has to be closed first, or the gamepad's press below would prove nothing.
  scene_->Tap(Key::Escape);
  ASSERT_FALSE(Shown("DialogWindow"));
  scene_->input().InjectGamepadButton(engine::GamepadButton::Back, true);
  scene_->Frames(1);
  scene_->input().InjectGamepadButton(engine::GamepadButton::Back, false);
  scene_->Frames(1);
  EXPECT_TRUE(Shown("DialogWindow")) << "the gamepad's Back";
  EXPECT_EQ(Hints(), HintMode::Dialog);
}

TEST_F(HintFlowTest, いいえEndsTheFlowOnceWithNoWindow) {
  Walking();
  PressHintButton(*scene_);
  ASSERT_TRUE(Shown("DialogWindow"));
  scene_->Tap(Key::Escape);
  EXPECT_FALSE(Shown("DialogWindow"));
  EXPECT_FALSE(Shown("HintWindow"));
  EXPECT_FALSE(Shown("HintFade")) << "the end of the hints lifts the dimming";
  EXPECT_EQ(Hints(), HintMode::None);

  // The button gives the test no callback to count, so the refusal is repeated through
  // OpenByCode(). The ten extra frames leave room for a second, unwanted call to show up.
  OpenByCode();
  scene_->Tap(Key::Escape);
  scene_->Frames(10);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(Shown("HintWindow"));
}

TEST_F(HintFlowTest, WithNoAdToBeHadTheMovieAndThePromotionLeadToTheWindowAndTheGracePeriodSkipsTheQuestion) {
  Walking();
  OpenByCode();
  // The question and the later offer use the same DialogWindow. The wait below relies on this
  // click having closed the question, and at 60 frames a second its 2460 frames last 41 s, just
  // over the movie's limit.
  scene_->Click("DialogLeftButton");
  // The game's own movie, at most 40 s, stands in for the ad that does not load.
  for (int i = 0; i < 2460 && !Shown("DialogWindow"); ++i) scene_->Frames(1);
  ASSERT_TRUE(Shown("DialogWindow")) << "the maker's board game is offered";
  EXPECT_FALSE(Shown("HintWindow"));
  scene_->Click("DialogLeftButton");
  scene_->Frames(2);
  EXPECT_TRUE(Shown("HintWindow"));
  EXPECT_EQ(Hints(), HintMode::Hint);
  // Opening the window is not yet the end of the flow; the callback is due only when the window
  // closes.
  EXPECT_EQ(ended_, 0);
  scene_->Tap(Key::Escape);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(Shown("HintWindow"));

  // One second short of the 180 s of the grace period.
  clock_.Advance(std::chrono::seconds(179));
  OpenByCode();
  EXPECT_FALSE(Shown("DialogWindow")) << "within three minutes of the reward: no question, no video";
  EXPECT_TRUE(Shown("HintWindow"));
  scene_->Tap(Key::Escape);
  EXPECT_EQ(ended_, 2);

  clock_.Advance(std::chrono::seconds(181));
  OpenByCode();
  EXPECT_TRUE(Shown("DialogWindow")) << "the looking at the window started no new period";
  EXPECT_FALSE(Shown("HintWindow"));
}

TEST_F(HintFlowTest, AnEndingThatStartsUnderTheQuestionClosesItWithoutCallingBack) {
  Walking();
  OpenByCode();
  ASSERT_TRUE(Shown("DialogWindow"));
  scene_->SetFlag(Flag::Del_Player_Bad_End, true);
  scene_->Frames(2);
  EXPECT_EQ(scene_->Flow().CurrentState(), Mode::Ending);
  EXPECT_FALSE(Shown("DialogWindow"));
  EXPECT_FALSE(Shown("HintFade"));
  EXPECT_EQ(Hints(), HintMode::None);
  // The callback must stay silent for good, so a late call gets thirty more frames to appear.
  scene_->Frames(30);
  EXPECT_EQ(ended_, 0);
}

// A fixture of its own is needed because the network is fixed at construction, before the test
// body runs.
class HintFlowAdClosedEarlyTest : public HintFlowTest {
 protected:
  HintFlowAdClosedEarlyTest() : HintFlowTest(AdNetworkKind::ClosedEarly) {}
};

TEST_F(HintFlowAdClosedEarlyTest, AnAdClosedBeforeItsRewardEndsTheFlowThroughTheFailureAndOpensNoWindow) {
  Walking();
  OpenByCode();
  scene_->Click("DialogLeftButton");
  // Waits for the same DialogWindow to return, this time with the failure message. The flow has
  // not ended at that point; ended_ rises only once the message is dismissed.
  for (int i = 0; i < 600 && !Shown("DialogWindow"); ++i) scene_->Frames(1);
  ASSERT_TRUE(Shown("DialogWindow")) << "the failure is told";
  EXPECT_EQ(ended_, 0);
  scene_->Click("DialogCenterButton");
  scene_->Frames(2);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(Shown("HintWindow"));
  EXPECT_EQ(Hints(), HintMode::None);
}

class HintFlowBannerTest : public HintFlowTest {
 protected:
  HintFlowBannerTest() : HintFlowTest(AdNetworkKind::Fill) {}
};

TEST_F(HintFlowBannerTest, TheBannerComesBackAfterHintsOpenedFromWalkingButNotFromATalk) {
  Walking();
  // Gives the banner time to appear. Unless it is seen here first, the check that the hints hide
  // it would mean nothing.
  scene_->Frames(60);
  ASSERT_TRUE(Shown("TestBanner")) << "the banner of free play";
  PressHintButton(*scene_);
  EXPECT_FALSE(Shown("TestBanner")) << "hidden for the hints";
  scene_->Tap(Key::Escape);
  EXPECT_TRUE(Shown("TestBanner")) << "back after hints opened from walking";

  scene_->Warp("Npc03");
  scene_->Tap(Key::Z);
  // The talk has already hidden the banner by itself, so the last check shows that closing the
  // hints does not bring it back.
  ASSERT_EQ(scene_->Flow().CurrentState(), Mode::Talk);
  EXPECT_FALSE(Shown("TestBanner"));
  PressHintButton(*scene_);
  ASSERT_TRUE(Shown("DialogWindow"));
  scene_->Tap(Key::Escape);
  EXPECT_FALSE(Shown("TestBanner")) << "not after hints opened from a talk";
}

}  // namespace
