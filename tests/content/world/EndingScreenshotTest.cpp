// Pictures of the ending scenes on the authored world at two window sizes,
// taken as each scene's first line is said: the credits and the talk leave
// the people who speak in view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/effects/FadeManager.h"
#include "game/ending/scenes/EndingController01.h"
#include "game/ending/scenes/EndingController02.h"
#include "game/ending/scenes/EndingController03.h"
#include "game/ending/scenes/EndingController04.h"
#include "game/ending/scenes/EndingController05.h"
#include "game/ending/scenes/EndingController06.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"

namespace {

using namespace App::scripts::Ending;
using tinkerlight::world_content::Overlap;
using tinkerlight::world_content::WorldScreen;

struct Shot {
  const char* name;
  // Plays the scene on `scene` until the moment of the picture; false if it never comes.
  std::function<bool(WorldScreen&)> playToTheMoment;
  std::vector<std::string> people;
};

template <class Scene>
std::function<bool(WorldScreen&)> Until(typename Scene::State state) {
  return [state](WorldScreen& world) {
    Scene& scene = *world.screen.scene().FindObjectOfType<Scene>();
    scene.Play();
    for (int frame = 0; frame < 60 * 30 && scene.CurrentState() != state; ++frame) world.Frames(1);
    world.Frames(30);  // the line is up and the credits have faded in
    return scene.CurrentState() == state;
  };
}

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"ending01", Until<EndingController01>(EndingController01::State::Talk00), {"Npc02", "Npc03"}},
      {"ending02", Until<EndingController02>(EndingController02::State::Talk), {"Npc04", "Npc05"}},
      {"ending03", Until<EndingController03>(EndingController03::State::Talk00), {"Npc06", "Npc07"}},
      {"ending04", Until<EndingController04>(EndingController04::State::Talk00), {"Npc08", "Npc09"}},
      {"ending05", Until<EndingController05>(EndingController05::State::Wait00), {"Npc00"}},
      {"ending06", Until<EndingController06>(EndingController06::State::Wait00), {"Npc00", "EndingPlayer"}},
  };
  return shots;
}

class EndingScreenshotTest : public ::testing::TestWithParam<int> {};

TEST_P(EndingScreenshotTest, TheCreditsAndTheTalkLeaveThePeopleWhoSpeakInView) {
  const int width = GetParam();
  const int height = width * 9 / 16;
  for (const Shot& shot : Shots()) {
    SCOPED_TRACE(shot.name);
    WorldScreen world(width, height);
    world.LoadContinued({});
    // As the game flow leaves the screen to the ending: no pad, no counter.
    App::scripts::UI::UIManager::I()->Controller()->Close();
    App::scripts::UI::UIManager::I()->LeftBugNumber()->Close();
    App::scripts::System::FadeManager::I()->FadeIn(
        0.0f, [] {}, engine::Color::White());
    world.Frames(1);
    ASSERT_TRUE(shot.playToTheMoment(world));
    world.Capture(shot.name);
    const engine::Rect credits = world.WindowRectOf("EndingConsoleFrame");
    ASSERT_GT(credits.w, 0.0f) << "the credits show";
    const engine::Rect talk = world.WindowRectOf("MessageFrame");
    for (const std::string& person : shot.people) {
      const engine::Rect body = world.WindowRectOf(person);
      ASSERT_GT(body.w, 0.0f) << person << " is drawn";
      EXPECT_GE(body.x, 0.0f) << person;
      EXPECT_LE(body.x + body.w, static_cast<float>(width)) << person;
      EXPECT_GE(body.y, 0.0f) << person;
      EXPECT_FALSE(Overlap(body, credits)) << person << " is under the credits";
      if (talk.w > 0.0f) {
        EXPECT_FALSE(Overlap(body, talk)) << person << " is under the talk";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, EndingScreenshotTest, ::testing::Values(1280, 1920),
                         [](const auto& test) { return std::to_string(test.param); });

}  // namespace
