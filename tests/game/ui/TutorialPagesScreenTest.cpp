/*
 * Plays the tutorials page by page in a headless window, for two window sizes and three input
 * devices, and looks for misplaced pixels in a capture of each page. UseDevice sets the device
 * before the first Play, RectOf turns an object's canvas frame into pixels of the capture, and
 * CheckPage compares areas with two sampled colours, the backdrop outside the panel and the fill
 * inside it. TurnPage then presses what that device's player would, until the manager stops
 * playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/DefaultBindings.h"
#include "engine/render/RectTransform.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialPages.h"

namespace {

using App::scripts::Tutorial::TutorialManager;
using engine::InputDevice;
using Tutorial = TutorialManager::Tutorial;

// One run of the test: the window's size and the device that was used last when the pages are
// shown.
struct Shot {
  int width;
  int height;
  InputDevice device;
};

// Pointer leaves the switch for the return at the end, which gives the function a result on every
// path. The words go into file and test names, so they have to stay plain letters.
std::string DeviceName(InputDevice device) {
  switch (device) {
    case InputDevice::Keyboard:
      return "keyboard";
    case InputDevice::Gamepad:
      return "gamepad";
    case InputDevice::Pointer:
      break;
  }
  return "pointer";
}

// googletest finds this by the argument's type and uses it to print the parameter when a test
// fails.
void PrintTo(const Shot& shot, std::ostream* out) {
  *out << shot.width << "x" << shot.height << " " << DeviceName(shot.device);
}

// Window pixels of a canvas rectangle (canvas y up, window y down).
struct PixelRect {
  // right and bottom lie one past the last pixel, so the last column is right - 1.
  int left, top, right, bottom;
};

class TutorialScreenshotTest : public ::testing::TestWithParam<Shot> {
 protected:
  TutorialScreenshotTest() : screen_(GetParam().width, GetParam().height) {
    engine::BindDefaultActions(screen_.input());
    engine::Scene::ConstructionBatch batch(screen_.scene());
    manager_ = &App::scripts::UI::BuildTutorials(screen_.scene(), screen_.skin());
  }

  // The canvas is 1920 by 1080 and the one scale comes from the width, so the window has to be
  // 16:9. At 1280 the scale is 2/3: a canvas rectangle at (300, 150) of 600 by 300 gets left 200,
  // right 600, top (1080 - 150 - 300) * 2/3 = 420 and bottom 620. Each edge is rounded by itself,
  // so parts that touch on the canvas also touch in pixels. The named object must exist.
  PixelRect RectOf(const std::string& name) {
    const engine::Rect rect = engine::RectTransform::FrameOf(*screen_.scene().FindObject(name)).rect;
    const float scale = static_cast<float>(GetParam().width) / 1920.0f;
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    return {pixel(rect.x * scale), pixel((1080.0f - rect.y - rect.h) * scale), pixel((rect.x + rect.w) * scale),
            pixel((1080.0f - rect.y) * scale)};
  }

  // Makes the device the last one used, with an input other than the one TurnPage sends. The
  // pointer needs none, since it is what the prompts assume before anything is used.
  void UseDevice() {
    switch (GetParam().device) {
      case InputDevice::Keyboard:
        screen_.TapKey(engine::Key::Left);
        break;
      case InputDevice::Gamepad:
        // Press and release are each followed by a step, so the screen sees the button down in one
        // frame and up in a later one.
        screen_.input().InjectGamepadButton(engine::GamepadButton::B, true);
        screen_.Step();
        screen_.input().InjectGamepadButton(engine::GamepadButton::B, false);
        screen_.Step();
        break;
      case InputDevice::Pointer:
        break;
    }
  }

  // Turns the page the way the device's player would.
  void TurnPage() {
    switch (GetParam().device) {
      case InputDevice::Keyboard:
        screen_.TapKey(engine::Key::Z);
        break;
      case InputDevice::Gamepad:
        screen_.input().InjectGamepadButton(engine::GamepadButton::A, true);
        screen_.Step();
        screen_.input().InjectGamepadButton(engine::GamepadButton::A, false);
        screen_.Step();
        break;
      case InputDevice::Pointer:
        screen_.ClickCanvas({960.0f, 540.0f});
        break;
    }
  }

  // The right and bottom edges are left out, and an empty rectangle counts 0.
  static int Count(const engine::CapturedFrame& frame, const PixelRect& rect,
                   const std::function<bool(std::uint32_t)>& test) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) count += test(frame.At(x, y)) ? 1 : 0;
    }
    return count;
  }

  void CheckPage(const engine::CapturedFrame& frame, const std::string& page) {
    SCOPED_TRACE(page);
    const PixelRect panel = RectOf(page);
    // A pixel near the window's corner stands for the whole backdrop, so the checks below need the
    // backdrop to be one flat colour and the panel to stay clear of that corner.
    const std::uint32_t backdrop = frame.At(2, 2);
    EXPECT_NE(backdrop, 0xFF000000u) << "the backdrop dims the game";
    // The outline is drawn where the panel is, and nothing of the page
    // (text, pictures) spills over it into the backdrop.
    const int midY = (panel.top + panel.bottom) / 2;
    EXPECT_EQ(frame.At(panel.left, midY), 0xFF1B1A26u) << "the panel's outline";
    EXPECT_EQ(frame.At(panel.right - 1, midY), 0xFF1B1A26u) << "the panel's outline";
    const auto notBackdrop = [&](std::uint32_t pixel) { return pixel != backdrop; };
    // The areas around the panel stop one pixel short of it, which leaves room for an edge that
    // rounds the other way.
    EXPECT_EQ(Count(frame, {0, 0, frame.width, panel.top - 1}, notBackdrop), 0) << "above the panel";
    EXPECT_EQ(Count(frame, {0, panel.bottom + 1, frame.width, frame.height}, notBackdrop), 0) << "below the panel";
    EXPECT_EQ(Count(frame, {0, 0, panel.left - 1, frame.height}, notBackdrop), 0) << "left of the panel";
    EXPECT_EQ(Count(frame, {panel.right + 1, 0, frame.width, frame.height}, notBackdrop), 0) << "right of it";

    // The page's fill, read just inside its border, then texts drawn in their boxes.
    const int border = GetParam().width * 6 * 4 / 1920;
    const std::uint32_t fill = frame.At(panel.left + border + 2, panel.top + border + 2);
    const auto inked = [&](std::uint32_t pixel) { return pixel != fill; };
    // Looks the parts up by the page's name, such as Tutorial01Page1Heading. More than 20 pixels
    // unlike the fill count as text.
    for (const char* part : {"Heading", "Body", "Mark", "Hint"}) {
      EXPECT_GT(Count(frame, RectOf(page + part), inked), 20) << part << " has text";
    }
    // The gaps between heading, picture, body and footer stay empty: nothing
    // runs over into the next part.
    const PixelRect heading = RectOf(page + "Heading");
    const PixelRect picture = RectOf(page + "Picture");
    const PixelRect body = RectOf(page + "Body");
    const PixelRect mark = RectOf(page + "Mark");
    // The gaps are measured between the panel's borders, which would otherwise count as ink
    // themselves.
    const int inside = panel.left + border + 1;
    const int insideRight = panel.right - border - 1;
    EXPECT_EQ(Count(frame, {inside, heading.bottom + 1, insideRight, picture.top - 1}, inked), 0) << "heading gap";
    EXPECT_EQ(Count(frame, {inside, picture.bottom + 1, insideRight, body.top - 1}, inked), 0) << "picture gap";
    EXPECT_EQ(Count(frame, {inside, body.bottom + 1, insideRight, mark.top - 1}, inked), 0) << "body gap";
  }

  ui_test::UiScreen screen_;
  TutorialManager* manager_ = nullptr;
};

TEST_P(TutorialScreenshotTest, EveryPageFitsItsPanel) {
  const Shot shot = GetParam();
  UseDevice();
  for (const auto& entry : Brindle::Utility::EnumTable<Tutorial>()) {
    // With the pointer, the console's and the wheels' pages name on-screen controls of their own.
    if (shot.device == InputDevice::Pointer && entry.value != Tutorial::Tutorial01 &&
        entry.value != Tutorial::Tutorial03)
      continue;
    manager_->Play(entry.value, [] {});
    screen_.Step();
    int number = 1;
    // The press on the last page ends the tutorial and with it the loop, so the number of pages
    // need not be known here.
    while (manager_->IsPlaying()) {
      const std::string page = std::string(entry.name) + "Page" + std::to_string(number);
      const engine::CapturedFrame frame = screen_.Capture("tutorials/" + std::to_string(shot.width) + "-" +
                                                          DeviceName(shot.device) + "-" + page + ".png");
      // Checked before the page, because RectOf computes its pixels from the wanted width and not
      // from the captured one.
      ASSERT_EQ(frame.width, shot.width);
      CheckPage(frame, page);
      TurnPage();
      ++number;
    }
  }
}

// Names such as 1280keyboard have to differ from each other; width and device are enough for that,
// as each width comes with one height.
INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialScreenshotTest,
    ::testing::Values(Shot{1280, 720, InputDevice::Keyboard}, Shot{1280, 720, InputDevice::Gamepad},
                      Shot{1280, 720, InputDevice::Pointer}, Shot{1920, 1080, InputDevice::Keyboard},
                      Shot{1920, 1080, InputDevice::Gamepad}, Shot{1920, 1080, InputDevice::Pointer}),
    [](const auto& shown) { return std::to_string(shown.param.width) + DeviceName(shown.param.device); });

}  // namespace
