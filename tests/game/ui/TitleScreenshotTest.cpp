/*
 * Captures the title scene in two window sizes and judges each picture by counting or sampling its
 * pixels. The fixture steps a TitleScreen to the wanted state, Capture returns the frame, and
 * RectOf and Share tie that frame to named objects, so the checks follow the layout at either
 * size. Two tests look at spots of the village that have no object name and work out their
 * position from a button or from the view's units.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenPixels.h"
#include "TitleScreen.h"
#include "engine/render/FrameLayout.h"
#include "game/system/SaveDataManager.h"

namespace {

using App::scripts::System::SaveDataManager;
using ui_test::CountColour;
using ui_test::TitleScreen;
using ui_test::WindowRectOf;

constexpr std::uint32_t kYellow = 0xFFF4D35Eu;

struct Size {
  int width;
  int height;
};

class TitleScreenshotTest : public testing::TestWithParam<Size> {
 protected:
  TitleScreenshotTest() : title(GetParam().width, GetParam().height) {}

  // The size is part of the name, as in title/logo_1280x720.png, so the runs at the two sizes do
  // not overwrite each other's pictures.
  std::string Shot(const std::string& name) const {
    return "title/" + name + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
  }
  engine::Rect RectOf(const std::string& name) {
    return WindowRectOf(title.screen.scene(), title.screen.window().layout(), name);
  }
  // Pixels of `colour` in the named object, as a share of its area.
  double Share(const engine::CapturedFrame& frame, const std::string& name, std::uint32_t colour) {
    const engine::Rect rect = RectOf(name);
    // An object without area would divide by zero; a share of 0 fails the greater-than checks made
    // with it instead.
    if (rect.w <= 0 || rect.h <= 0) return 0.0;
    return CountColour(frame, rect, colour) / static_cast<double>(rect.w * rect.h);
  }

  TitleScreen title;
};

TEST_P(TitleScreenshotTest, TheLogoIsTheCrowOverTheMakersName) {
  title.LoadTitle();
  title.Wait(0.3f);
  const auto frame = title.screen.Capture(Shot("logo"));
  EXPECT_GT(Share(frame, "CorvaneLogoPicture", ui_test::kInk), 0.15) << "the crow and the letters are outlined";
  EXPECT_GT(Share(frame, "CorvaneLogoBackdrop", ui_test::kPaperWhite), 0.7) << "on plain paper";
}

TEST_P(TitleScreenshotTest, TheTitleShowsItsNameButtonsAndVersion) {
  // The fresh pass has to come first: the flag stays in the store afterwards, and the reload waits
  // 0.6 s where ToTitleScreen waits 2.5 s for the logo to pass.
  for (const bool started : {false, true}) {
    if (started) {
      title.store->SetInt(SaveDataManager::FlagKey(Define::Flag::IsStart), 1);
      title.LoadTitle();
      title.Wait(0.6f);
    } else {
      title.ToTitleScreen();
    }
    const auto frame = title.screen.Capture(Shot(started ? "title_continue" : "title_fresh"));
    EXPECT_GT(Share(frame, "TitleName", kYellow), 0.1) << "the name's letters are drawn";
    for (const char* button : {"TitleStartButton", "TitleMenuButton"}) {
      EXPECT_GT(Share(frame, button, ui_test::kPaperWhite), 0.5) << button;
      // The label's limit is low because thin letters cover little of their rectangle, while the
      // button's own paper has to fill more than half of its own.
      EXPECT_GT(Share(frame, std::string(button) + "Label", ui_test::kInk), 0.01) << button << "'s caption";
    }
    EXPECT_EQ(ui_test::IsShown(title.screen.scene(), "TitleContinueButton"), started);
    if (started) {
      EXPECT_GT(Share(frame, "TitleContinueButtonLabel", ui_test::kInk), 0.01);
    }
    EXPECT_GT(Share(frame, "TitleVersionText", ui_test::kPaperWhite), 0.004);
    EXPECT_GT(Share(frame, "CorvaneButtonName", ui_test::kPaperWhite), 0.2);
  }
}

TEST_P(TitleScreenshotTest, TheMendedVillageIsBrighterThanTheBuggyOne) {
  // The light of the same patch of grass right of the buttons, in both villages.
  const auto lightAt = [this](const engine::CapturedFrame& frame) {
    const engine::Rect button = RectOf("TitleMenuButton");
    // The spot is measured in button sizes, so it moves with the window: a button at (100, 200) of
    // 50 by 20 pixels gives (180, 244).
    const std::uint32_t pixel = ui_test::PixelAt(frame, {button.x + button.w * 1.6f, button.y + button.h * 2.2f});
    // Adds red, green and blue and leaves out alpha, giving 0 to 765; kYellow would be 244 + 211 +
    // 94 = 549.
    return ((pixel >> 16) & 0xFFu) + ((pixel >> 8) & 0xFFu) + (pixel & 0xFFu);
  };
  title.ToTitleScreen();
  const auto buggy = title.screen.Capture(Shot("village_buggy"));
  title.store->SetInt(SaveDataManager::FlagKey(Define::Flag::ClearedAddPlayer), 1);
  title.LoadTitle();
  title.Wait(0.6f);
  // Makes sure the mended backdrop is up before the light is compared; otherwise a reload that
  // kept the first village would show up merely as equal brightness.
  ASSERT_TRUE(ui_test::IsShown(title.screen.scene(), "TitleRepairEndBG"));
  const auto mended = title.screen.Capture(Shot("village_mended"));
  EXPECT_GT(lightAt(mended), lightAt(buggy));
}

// The strip of the house's front between its roof and its door: the village's tiles are units of the
// 20 x 11.25-unit view, whose lower-left corner is the village's.
TEST_P(TitleScreenshotTest, TheHouseIsWalledAboveItsDoor) {
  title.ToTitleScreen();
  const auto frame = title.screen.Capture(Shot("village_house"));
  const engine::FrameLayout layout = title.screen.window().layout();
  const float unit = 16.0f * layout.pixelScale();
  const float viewTop = 11.25f;
  // The strip is one unit wide from x = 2 and runs from y = 6 down a quarter unit. Units count up
  // from the view's bottom but window pixels count down, hence viewTop - 6. With a pixelScale of 6
  // a unit is 96 pixels, and the strip starts 192 right of and 504 below the viewport's corner, 96
  // by 24 pixels in size.
  const engine::Rect aboveDoor{static_cast<float>(layout.viewport().x) + 2.0f * unit,
                               static_cast<float>(layout.viewport().y) + (viewTop - 6.0f) * unit, unit, unit / 4.0f};
  int grassy = 0;
  for (int y = static_cast<int>(aboveDoor.y); y < static_cast<int>(aboveDoor.y + aboveDoor.h); ++y) {
    for (int x = static_cast<int>(aboveDoor.x); x < static_cast<int>(aboveDoor.x + aboveDoor.w); ++x) {
      const std::uint32_t pixel = ui_test::PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)});
      const int red = static_cast<int>((pixel >> 16) & 0xFFu);
      const int green = static_cast<int>((pixel >> 8) & 0xFFu);
      const int blue = static_cast<int>(pixel & 0xFFu);
      // Green has to lead both other channels by more than 20, so greys and browns do not count:
      // (100, 121, 100) is grassy, (100, 120, 100) is not.
      if (green > red + 20 && green > blue + 20) ++grassy;
    }
  }
  EXPECT_EQ(grassy, 0) << "grass shows through the wall above the door";
}

TEST_P(TitleScreenshotTest, TheNameEntryShowsTheTypedNameAboveTheKeyboard) {
  title.ToNameEntry();
  title.Type("KOVA");
  const auto frame = title.screen.Capture(Shot("name_entry"));
  EXPECT_GT(Share(frame, "InputNameText", ui_test::kInk), 0.03) << "the letters are on the slip";
  EXPECT_GT(Share(frame, "InputNameMessageText", ui_test::kPaperWhite), 0.02);
  const engine::Rect box = RectOf("InputNamePanel");
  const engine::Rect keys = RectOf("KeyboardPanel");
  // Window y grows downwards, so the box's lower edge must have the smaller value.
  EXPECT_LT(box.y + box.h, keys.y) << "the name box stays clear of the keyboard";
}

TEST_P(TitleScreenshotTest, TheRefusedNameDialogIsReadable) {
  title.ToNameEntry();
  title.Type("K");
  title.screen.ClickObject("KeyboardEnterButton");
  const auto frame = title.screen.Capture(Shot("dialog"));
  EXPECT_GT(Share(frame, "DialogCenterButton", ui_test::kPaperWhite), 0.3);
  const engine::Rect message = RectOf("DialogMessageText");
  // Either colour may carry the message, so both are added up. The limit is a plain number of
  // pixels, the same at both sizes.
  EXPECT_GT(CountColour(frame, message, ui_test::kPaperWhite) + CountColour(frame, message, ui_test::kInk), 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleScreenshotTest, testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& param) {
                           // googletest accepts letters, digits and underscores in these names,
                           // and 1280x720 fits that.
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
