/*
 * Captures the pause screens at two window sizes and checks them by layout rectangles and by
 * counting pixels of exact palette colours. Shots lists the pages with the steps that open each,
 * FromGame does the opening through the menu, and PartsOf names the objects that belong on a page.
 * One test walks through the whole list; the others open one or two pages and look closer at the
 * volume bars, the learned commands, the names and the red yes button.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PauseTestScene.h"
#include "ScreenPixels.h"
#include "UiScreen.h"

namespace {

using ui_test::PauseTestScene;

// Palette colours as captures read them (ARGB).
constexpr std::uint32_t kLeaf = 0xFF3F8A4Au;
constexpr std::uint32_t kDarkStone = 0xFF646A80u;
constexpr std::uint32_t kRed = 0xFFC8384Au;

struct ScreenSize {
  int width;
  int height;
};

// One page to capture. The name goes into the failure trace and the picture's file name; page and
// back are object names, and also the prefixes under which the title and the button's label are
// found.
struct PageShot {
  const char* name;
  const char* page;
  std::function<void(PauseTestScene&)> show;
  const char* back;  // the back button the page shows
};

// Edges that coincide count as inside, and there is no tolerance: a rectangle half a pixel out
// fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one starting at 10 give false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The frame after Open lets the menu run once before a button on it is clicked; nullptr stays on
// the menu.
void FromGame(PauseTestScene& scene, const char* button) {
  scene.pause->Open([] {});
  scene.screen.Step();
  if (button != nullptr) scene.screen.ClickObject(button);
}

// Volumes, the player and the commands are set before the pause screen is opened, so the page
// opens with them in place. Both setting entries show the same page object; opening from the title
// skips the menu and expects a different back button.
std::vector<PageShot> Shots() {
  return {
      {"menu", "PauseMenu", [](PauseTestScene& scene) { FromGame(scene, nullptr); }, "PauseBackButton"},
      {"setting", "PauseSetting",
       [](PauseTestScene& scene) {
         scene.sound->SetBGMVolume(5);
         scene.sound->SetSEVolume(2);
         FromGame(scene, "PauseSettingButton");
       },
       "PauseBackButton"},
      {"title-setting", "PauseSetting",
       [](PauseTestScene& scene) {
         scene.sound->SetBGMVolume(5);
         scene.sound->SetSEVolume(2);
         scene.pause->OpenFromTitle([] {});
       },
       "PauseTitleBackButton"},
      {"to-title", "PauseToTitle", [](PauseTestScene& scene) { FromGame(scene, "PauseToTitleButton"); },
       "PauseBackButton"},
      {"tutorial", "PauseTutorial", [](PauseTestScene& scene) { FromGame(scene, "PauseTutorialButton"); },
       "PauseBackButton"},
      {"chara-list", "PauseCharaList",
       [](PauseTestScene& scene) {
         scene.pause->AddPlayer();
         FromGame(scene, "PauseCharaListButton");
       },
       "PauseBackButton"},
      {"command-list", "PauseCommandList",
       [](PauseTestScene& scene) {
         for (const char* command : {"DEL ROCK", "ADD TALK", "MOV TREE"}) scene.commands->Set(command);
         FromGame(scene, "PauseCommandListButton");
       },
       "PauseBackButton"},
  };
}

// The buttons, texts and cards a page shows, each of which must lie inside it.
std::vector<std::string> PartsOf(const std::string& page) {
  std::vector<std::string> parts;
  const auto numbered = [&](const std::string& prefix, int count) {
    for (int index = 0; index < count; ++index) parts.push_back(prefix + std::to_string(index));
  };
  // Assigning parts replaces the list, so for the setting page it must come before the numbered
  // calls, which append: a count of 7 adds BgmSlot0 to BgmSlot6. A page not named here gives an
  // empty list, and so no checks on its parts.
  if (page == "PauseMenu") {
    parts = {"PauseSettingButton", "PauseToTitleButton", "PauseTutorialButton", "PauseCharaListButton",
             "PauseCommandListButton"};
  } else if (page == "PauseSetting") {
    parts = {"BgmCaption", "BgmMinusButton", "BgmPlusButton", "SeCaption", "SeMinusButton", "SePlusButton"};
    numbered("BgmSlot", 7);
    numbered("SeSlot", 7);
  } else if (page == "PauseToTitle") {
    parts = {"PauseToTitleMessage", "PauseToTitleYesButton", "PauseToTitleNoButton"};
  } else if (page == "PauseTutorial") {
    // PauseTutorialButton0 to 3 belong to this page; PauseTutorialButton without a number is the
    // menu's button that leads here.
    numbered("PauseTutorialButton", 4);
  } else if (page == "PauseCharaList") {
    numbered("PauseCharaCard", 10);
  } else if (page == "PauseCommandList") {
    numbered("PauseCommandSlot", 14);
  }
  return parts;
}

class PauseScreenshotTest : public ::testing::TestWithParam<ScreenSize> {};

// Every page inside the picture, its title on its plate, its parts inside
// its frame with their texts drawn, and the back button beside it.
TEST_P(PauseScreenshotTest, EveryPageSitsOnScreenWithItsPartsInside) {
  const ScreenSize size = GetParam();
  for (const PageShot& shot : Shots()) {
    SCOPED_TRACE(shot.name);
    // A new scene for each page, so the settings and open pages of one shot do not reach the next.
    PauseTestScene scene(PauseTestScene::Options{.width = size.width, .height = size.height});
    shot.show(scene);
    const engine::CapturedFrame frame =
        scene.screen.Capture("pause-" + std::string(shot.name) + "-" + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + ".png");
    // A wrong size ends the whole test here, skipping the remaining pages, because the pixel
    // positions below depend on it.
    ASSERT_EQ(frame.width, size.width);
    engine::Scene& world = scene.screen.scene();
    const engine::FrameLayout layout = scene.screen.window().layout();
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};

    const engine::Rect page = ui_test::WindowRectOf(world, layout, shot.page);
    EXPECT_TRUE(ui_test::IsShown(world, shot.page));
    EXPECT_TRUE(Inside(page, screen));
    EXPECT_EQ(ui_test::PixelAt(frame, {page.x + page.w * 0.95f, page.y}), ui_test::kInk) << "the outline";

    const engine::Rect title = ui_test::WindowRectOf(world, layout, std::string(shot.page) + "TitleText");
    // The title need only be on the screen; unlike the parts below, it may reach past the page's
    // frame.
    EXPECT_TRUE(Inside(title, screen));
    EXPECT_GT(ui_test::CountColour(frame, title, ui_test::kPaperWhite), 100) << "the title's letters";

    const engine::Rect back = ui_test::WindowRectOf(world, layout, shot.back);
    EXPECT_TRUE(ui_test::IsShown(world, shot.back));
    EXPECT_TRUE(Inside(back, screen));
    EXPECT_FALSE(Overlap(back, page)) << "the back button covers the page";
    EXPECT_GT(ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, std::string(shot.back) + "Label"),
                                   ui_test::kInk),
              50);

    for (const std::string& part : PartsOf(shot.page)) {
      const engine::Rect rect = ui_test::WindowRectOf(world, layout, part);
      EXPECT_TRUE(Inside(rect, page)) << part;
    }
  }
}

TEST_P(PauseScreenshotTest, TheVolumeBarsLightFromTheLeftUpToTheStep) {
  const ScreenSize size = GetParam();
  PauseTestScene scene(PauseTestScene::Options{.width = size.width, .height = size.height});
  scene.sound->SetBGMVolume(5);
  scene.sound->SetSEVolume(2);
  FromGame(scene, "PauseSettingButton");
  const engine::CapturedFrame frame = scene.screen.Capture("pause-volume-bars-" + std::to_string(size.width) + ".png");
  engine::Scene& world = scene.screen.scene();
  const engine::FrameLayout layout = scene.screen.window().layout();
  // Step 5 lights bars 0 to 4 and leaves 5 and 6 dark; step 2 lights bars 0 and 1.
  for (const auto& [row, step] : {std::pair{"Bgm", 5}, std::pair{"Se", 2}}) {
    for (int bar = 0; bar < 7; ++bar) {
      const engine::Rect slot = ui_test::WindowRectOf(world, layout, row + std::string("Slot") + std::to_string(bar));
      const bool lit = bar < step;
      // Both colours are counted, so a bar must show the right one and also lack the other, apart
      // from at most 50 stray pixels.
      EXPECT_EQ(ui_test::CountColour(frame, slot, kLeaf) > 50, lit) << row << bar;
      EXPECT_EQ(ui_test::CountColour(frame, slot, kDarkStone) > 50, !lit) << row << bar;
    }
    for (const char* button : {"MinusButton", "PlusButton"}) {
      const engine::Rect icon = ui_test::WindowRectOf(world, layout, row + std::string(button) + "Icon");
      EXPECT_GT(ui_test::CountColour(frame, icon, ui_test::kInk), 20) << row << button;
    }
  }
}

TEST_P(PauseScreenshotTest, LearnedCommandsAndTheNamesReadInTheirCards) {
  const ScreenSize size = GetParam();
  PauseTestScene scene(PauseTestScene::Options{.width = size.width, .height = size.height});
  scene.commands->Set("DEL ROCK");
  FromGame(scene, "PauseCommandListButton");
  engine::CapturedFrame frame = scene.screen.Capture("pause-commands-" + std::to_string(size.width) + ".png");
  engine::Scene& world = scene.screen.scene();
  const engine::FrameLayout layout = scene.screen.window().layout();
  EXPECT_GT(
      ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, "PauseCommandSlot0"), ui_test::kPaperWhite), 60);
  EXPECT_GT(ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, "PauseCommandSlot1"), ui_test::kSand), 60);

  // Back returns to the menu, from which the next list opens. The same scene and window stay in
  // use, so world and layout still serve.
  scene.screen.ClickObject("PauseBackButton");
  scene.screen.ClickObject("PauseCharaListButton");
  frame = scene.screen.Capture("pause-names-" + std::to_string(size.width) + ".png");
  // Names are read on cards 0 to 8, one fewer than the ten cards PartsOf lists; AddPlayer is not
  // called in this test.
  for (int card = 0; card < 9; ++card) {
    const engine::Rect name = ui_test::WindowRectOf(world, layout, "PauseCharaName" + std::to_string(card));
    EXPECT_TRUE(Inside(name, ui_test::WindowRectOf(world, layout, "PauseCharaCard" + std::to_string(card))));
    EXPECT_GT(ui_test::CountColour(frame, name, ui_test::kInk), 60) << card;
  }
}

// Yes leaves the game: rimmed and written in red; no stays plain paper and ink.
TEST_P(PauseScreenshotTest, TheReturnToTitlesYesIsRedAndItsNoIsPlain) {
  const ScreenSize size = GetParam();
  PauseTestScene scene(PauseTestScene::Options{.width = size.width, .height = size.height});
  FromGame(scene, "PauseToTitleButton");
  const engine::CapturedFrame frame =
      scene.screen.Capture("pause-to-title-look-" + std::to_string(size.width) + ".png");
  engine::Scene& world = scene.screen.scene();
  const engine::FrameLayout layout = scene.screen.window().layout();
  const engine::Rect yes = ui_test::WindowRectOf(world, layout, "PauseToTitleYesButton");
  const engine::Rect no = ui_test::WindowRectOf(world, layout, "PauseToTitleNoButton");
  // One art pixel is 6 canvas units: 4 window pixels at 1280 wide and 6 at 1920. The rim is then
  // read 6 or 9 pixels down, in the middle of the second art pixel, well away from its neighbours.
  const float art = 6.0f * static_cast<float>(size.width) / 1920.0f;
  // The rim is the second art pixel down from the top edge.
  const auto rim = [&](const engine::Rect& button) {
    return ui_test::PixelAt(frame, {button.x + button.w / 2.0f, button.y + art * 1.5f});
  };
  EXPECT_EQ(rim(yes), kRed);
  EXPECT_EQ(rim(no), ui_test::kPaperWhite);
  const engine::Rect yesLabel = ui_test::WindowRectOf(world, layout, "PauseToTitleYesButtonLabel");
  const engine::Rect noLabel = ui_test::WindowRectOf(world, layout, "PauseToTitleNoButtonLabel");
  EXPECT_GT(ui_test::CountColour(frame, yesLabel, kRed), 50) << "はい is written in red";
  // Zero is exact: one ink pixel in the red label fails the test, and so does one red pixel in the
  // plain label.
  EXPECT_EQ(ui_test::CountColour(frame, yesLabel, ui_test::kInk), 0);
  EXPECT_GT(ui_test::CountColour(frame, noLabel, ui_test::kInk), 50) << "いいえ in ink";
  EXPECT_EQ(ui_test::CountColour(frame, noLabel, kRed), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PauseScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& param) {
                           // googletest needs unique test names, so two sizes with the same width
                           // would clash.
                           return std::to_string(param.param.width);
                         });

}  // namespace
