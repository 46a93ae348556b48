// The banner ad during free walking: shown as walking starts, hidden while
// the player talks or types at the console, back when walking goes on.
#include <gtest/gtest.h>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "game/ads/AdsSettings.h"
#include "game/system/flow/GameModeManager.h"

namespace {

using tinkerlight::world_content::AuthoredScene;
using Mode = App::scripts::System::GameModeManager::State;

// A banner object that does not exist counts as hidden, just like one that is inactive or has an
// inactive parent.
bool BannerShown(AuthoredScene& scene) {
  const engine::GameObject* banner = scene.scene().FindObject("TestBanner");
  return banner != nullptr && banner->activeInHierarchy();
}

App::scripts::Ads::AdsSettings FilledBanner() {
  App::scripts::Ads::AdsSettings settings;
  settings.network = App::scripts::Ads::AdNetworkKind::Fill;
  settings.fillDelay = 0.0f;
  return settings;
}

TEST(AdsBannerWalkTest, TheBannerShowsWhileWalkingAndHidesOverTheConsoleAndATalk) {
  // The settings and their scope come before the scene, so they are in place while it is built
  // and, destroyed in reverse order, outlast it.
  App::scripts::Ads::AdsSettings settings = FilledBanner();
  const engine::ServiceScope<App::scripts::Ads::AdsSettings> scope(settings);
  AuthoredScene scene({Define::Flag::Rock00_DelRock});
  // Forty frames at 1/60 s are two thirds of a second; the next line makes sure that this was
  // enough to reach Walk.
  scene.Frames(40);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Walk);
  EXPECT_TRUE(BannerShown(scene)) << "walking shows it";

  scene.Tap(engine::Key::X);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Console);
  EXPECT_FALSE(BannerShown(scene)) << "the console hides it";
  scene.Tap(engine::Key::Escape);
  scene.Frames(10);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Walk);
  EXPECT_TRUE(BannerShown(scene));

  // Puts the player beside the character, so that Z starts a talk.
  scene.Warp("Npc03");
  scene.Tap(engine::Key::Z);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Talk);
  EXPECT_FALSE(BannerShown(scene)) << "a talk hides it";
}

// No AdsSettings are provided here, unlike in the test above, so walking alone must not bring up a
// banner.
TEST(AdsBannerWalkTest, WithoutInventoryWalkingShowsNoBanner) {
  AuthoredScene scene({Define::Flag::Rock00_DelRock});
  scene.Frames(40);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Walk);
  EXPECT_FALSE(BannerShown(scene));
}

}  // namespace
