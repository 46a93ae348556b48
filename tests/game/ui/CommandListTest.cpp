/*
 * Checks the command list window: which of its lines show a learned command, when that text is
 * written, and how the two kinds look in a captured picture. CommandListScene puts the save data,
 * the command registry and the list into one scene over an in-memory preferences store. A test
 * teaches commands through the registry, opens the list and reads the lines back by object name.
 * The order matters, because opening is what writes the lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/CommandManager.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/console/CommandListUI.h"

namespace {

using App::scripts::System::CommandManager;
using App::scripts::UI::CommandListUI;

constexpr int kLines = 14;

std::string LineName(int index) { return "CommandListLine" + std::to_string(index); }

// The command list beside the registry and the save data it teaches into.
class CommandListScene {
 public:
  explicit CommandListScene(int width = 1920, int height = 1080) : screen(width, height) {
    engine::Scene& scene = screen.scene();
    engine::Scene::ConstructionBatch batch(scene);
    scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
    commands = &scene.CreateObject("CommandManager").AddComponent<CommandManager>();
    list = &App::scripts::UI::BuildCommandList(scene, screen.skin());
  }

  // The order of these members is the order of construction: the store and its scope stand before
  // the screen and its scene are built, and at the end the screen goes before them.
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  ui_test::UiScreen screen;
  CommandManager* commands = nullptr;
  CommandListUI* list = nullptr;
};

TEST(CommandListTest, NothingLearnedShowsTheUnknownCommandOnEveryLine) {
  CommandListScene scene;
  EXPECT_FALSE(scene.list->IsOpen());
  scene.list->Open();
  EXPECT_TRUE(scene.list->IsOpen());
  for (int index = 0; index < kLines; ++index) {
    EXPECT_EQ(ui_test::TextOf(scene.screen.scene(), LineName(index)), "??? ????") << index;
  }
  scene.list->Close();
  EXPECT_FALSE(ui_test::IsShown(scene.screen.scene(), LineName(0)));
}

TEST(CommandListTest, ALearnedCommandShowsWhenTheListOpensNext) {
  CommandListScene scene;
  scene.list->Open();
  // Set leaves the text of an open list alone; the second Open rewrites it without a Close in
  // between.
  scene.commands->Set("DEL ROCK");
  EXPECT_EQ(ui_test::TextOf(scene.screen.scene(), LineName(0)), "??? ????") << "the list is written when it opens";
  scene.list->Open();
  EXPECT_EQ(ui_test::TextOf(scene.screen.scene(), LineName(0)), "DEL ROCK");
  EXPECT_EQ(ui_test::TextOf(scene.screen.scene(), LineName(1)), "??? ????");
}

struct ScreenSize {
  int width;
  int height;
};

class CommandListScreenshotTest : public ::testing::TestWithParam<ScreenSize> {};

// Learned commands read bright, the unknown ones in sand, each line inside
// its column and the whole window inside the picture.
TEST_P(CommandListScreenshotTest, LearnedCommandsStandOutFromTheUnknownOnes) {
  const ScreenSize size = GetParam();
  CommandListScene scene(size.width, size.height);
  for (const char* command : {"DEL ROCK", "ADD TALK", "MOV TREE", "DEL BUGY"}) scene.commands->Set(command);
  scene.list->Open();
  const engine::CapturedFrame frame =
      scene.screen.Capture("command-list-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
  ASSERT_EQ(frame.width, size.width);
  engine::Scene& world = scene.screen.scene();
  const engine::FrameLayout layout = scene.screen.window().layout();

  const engine::Rect window = ui_test::WindowRectOf(world, layout, "CommandListFrame");
  EXPECT_GE(window.x, 0.0f);
  EXPECT_LE(window.x + window.w, static_cast<float>(size.width));
  EXPECT_GE(window.y, 0.0f);
  // The sample lies on the top edge, three quarters across: a window at x 100 with width 1000 is
  // read at x 850.
  EXPECT_EQ(ui_test::PixelAt(frame, {window.x + window.w * 0.75f, window.y}), ui_test::kInk) << "the outline";

  for (int index = 0; index < kLines; ++index) {
    const engine::Rect line = ui_test::WindowRectOf(world, layout, LineName(index));
    EXPECT_GE(line.x, window.x) << index;
    EXPECT_LE(line.x + line.w, window.x + window.w) << index;
    const bool learned = index == 0 || index == 1 || index == 5 || index == 12;
    EXPECT_EQ(ui_test::CountColour(frame, line, ui_test::kPaperWhite) > 40, learned) << index;
    EXPECT_EQ(ui_test::CountColour(frame, line, ui_test::kSand) > 40, !learned) << index;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CommandListScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& param) {
                           return std::to_string(param.param.width);
                         });

}  // namespace
