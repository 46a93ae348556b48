/*
 * Drives the input layer through keys, gamepad buttons, the mouse and on-screen buttons, and
 * checks what game code reads in each frame. PadScreen builds the UI with one PadProbe before it
 * and one after it, and the press tests compare the whole list of recorded frames, so a press that
 * comes a frame late or lasts too long shows up. Other tests look at which buttons are shown, when
 * the on-screen pad gives way to another device, and where the pad is drawn in a captured frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PadScreen.h"
#include "engine/core/Service.h"
#include "game/ui/hud/OnscreenPadSetting.h"
#include "game/ui/kit/UiKit.h"

namespace {

using App::scripts::UI::OnscreenPadMode;
using App::scripts::UI::OnscreenPadSetting;
using ui_test::PadFrame;
using ui_test::PadScreen;

// Gives one entry per recorded frame, so a comparison covers when a press happens as well as
// whether it does.
std::vector<bool> PressA(const ui_test::PadProbe& probe) {
  std::vector<bool> out;
  for (const PadFrame& frame : probe.frames) out.push_back(frame.pressA);
  return out;
}

std::vector<bool> PressB(const ui_test::PadProbe& probe) {
  std::vector<bool> out;
  for (const PadFrame& frame : probe.frames) out.push_back(frame.pressB);
  return out;
}

TEST(PadInputTest, KeyboardAndStickTogetherAddUp) {
  PadScreen pad;
  pad.screen.input().InjectKey(engine::Key::Right, true);
  // The drag alone gives (1, 0) and the held key adds another 1; the sum is not cut back to 1.
  pad.Drag({400.0f, 250.0f}, {120.0f, 0.0f});
  EXPECT_EQ(pad.last->frames.back().move, (engine::Vec2{2.0f, 0.0f}));
  EXPECT_TRUE(App::scripts::System::InputManager::I()->IsMove());
}

TEST(PadInputTest, ConfirmKeysAndButtonsPressForOneFrameOnly) {
  const struct {
    const char* what;
    void (*down)(engine::Input&, bool);
    bool isA;
  } cases[] = {
      {"Z", [](engine::Input& input, bool down) { input.InjectKey(engine::Key::Z, down); }, true},
      {"the gamepad's A",
       [](engine::Input& input, bool down) { input.InjectGamepadButton(engine::GamepadButton::A, down); }, true},
      {"X", [](engine::Input& input, bool down) { input.InjectKey(engine::Key::X, down); }, false},
      {"the gamepad's B",
       [](engine::Input& input, bool down) { input.InjectGamepadButton(engine::GamepadButton::B, down); }, false},
  };
  for (const auto& c : cases) {
    PadScreen pad;
    c.down(pad.screen.input(), true);
    pad.screen.Step(3);
    c.down(pad.screen.input(), false);
    pad.screen.Step();
    // Three frames held and one released: the press is read in the first and is gone while the
    // button stays down.
    const std::vector<bool> once{true, false, false, false};
    const std::vector<bool> never(4, false);
    // Both probes must agree, so the answer does not depend on whether a reader's Update runs
    // before or after the UI's.
    for (const ui_test::PadProbe* probe : {pad.first, pad.last}) {
      EXPECT_EQ(PressA(*probe), c.isA ? once : never) << c.what;
      EXPECT_EQ(PressB(*probe), c.isA ? never : once) << c.what;
    }
  }
}

TEST(PadInputTest, OnScreenButtonsPressInTheFrameOfTheirClick) {
  const struct {
    const char* button;
    bool isA;
  } cases[] = {{"AButton", true}, {"BButton", false}, {"AButtonOK", true}};
  for (const auto& c : cases) {
    PadScreen pad;
    // AButtonOK takes the place of AButton, so it has to be swapped in before it can be clicked.
    // No frame runs here, so the probes still start empty.
    if (std::string(c.button) == "AButtonOK") {
      pad.controller().Open(false, false, false);
      pad.controller().ChangeAOKButtton();
    }
    pad.screen.ClickObject(c.button);
    pad.screen.Step();
    // Down in the first frame, the click on the way up in the second.
    const std::vector<bool> clicked{false, true, false};
    const std::vector<bool> never(3, false);
    for (const ui_test::PadProbe* probe : {pad.first, pad.last}) {
      EXPECT_EQ(PressA(*probe), c.isA ? clicked : never) << c.button;
      EXPECT_EQ(PressB(*probe), c.isA ? never : clicked) << c.button;
    }
  }
}

TEST(PadInputTest, TheScreenIsTouchedInTheFrameThePointerGoesDown) {
  PadScreen pad;
  // The click takes two frames, down and up. The touch counts in the first, whereas an on-screen
  // button presses in the second.
  pad.screen.ClickCanvas({960.0f, 900.0f});
  std::vector<bool> touched;
  for (const PadFrame& frame : pad.last->frames) touched.push_back(frame.touch);
  EXPECT_EQ(touched, (std::vector<bool>{true, false}));
}

TEST(PadInputTest, OpenShowsTheButtonsAskedForAndAOkReplacesA) {
  PadScreen pad;
  engine::Scene& scene = pad.screen.scene();
  // Among the buttons checked, PauseButton is the one the false flag leaves out. The changes are
  // read at once, with no Step between.
  pad.controller().Open(true, false, true);
  EXPECT_TRUE(ui_test::IsShown(scene, "AButton"));
  EXPECT_FALSE(ui_test::IsShown(scene, "AButtonOK"));
  EXPECT_FALSE(ui_test::IsShown(scene, "PauseButton"));
  EXPECT_TRUE(ui_test::IsShown(scene, "ItemButton"));
  EXPECT_TRUE(ui_test::IsShown(scene, "CrossKeyBase"));
  pad.controller().ChangeAOKButtton();
  EXPECT_FALSE(ui_test::IsShown(scene, "AButton"));
  EXPECT_TRUE(ui_test::IsShown(scene, "AButtonOK"));
  EXPECT_TRUE(pad.controller().IsAButton_OK());
  pad.controller().Close();
  EXPECT_FALSE(ui_test::IsShown(scene, "ControllerPad"));
}

TEST(PadInputTest, TheSettingDecidesWhenAnOpenPadIsSeen) {
  enum class Used { Nothing, Keys, Gamepad, Pointer };
  const struct {
    OnscreenPadMode mode;
    Used used;
    bool shown;
  } cases[] = {
      {OnscreenPadMode::Auto, Used::Nothing, true},   {OnscreenPadMode::Auto, Used::Keys, false},
      {OnscreenPadMode::Auto, Used::Gamepad, false},  {OnscreenPadMode::Auto, Used::Pointer, true},
      {OnscreenPadMode::Always, Used::Keys, true},    {OnscreenPadMode::Always, Used::Gamepad, true},
      {OnscreenPadMode::Never, Used::Pointer, false}, {OnscreenPadMode::Never, Used::Nothing, false},
  };
  for (const auto& c : cases) {
    // The setting is put in place before the pad is built, and it outlives the pad because locals
    // are destroyed in reverse order.
    OnscreenPadSetting setting{c.mode};
    engine::ServiceScope<OnscreenPadSetting> scope(setting);
    PadScreen pad;
    engine::Input& input = pad.screen.input();
    switch (c.used) {
      case Used::Nothing:
        break;
      case Used::Keys:
        input.InjectKey(engine::Key::Left, true);
        break;
      case Used::Gamepad:
        input.InjectGamepadButton(engine::GamepadButton::A, true);
        break;
      case Used::Pointer:
        // The key comes first so that in Auto mode the mouse has a hidden pad to bring back.
        input.InjectKey(engine::Key::Left, true);
        pad.screen.Step();
        input.InjectMouseButton(true, {100.0f, 100.0f});
        break;
    }
    pad.screen.Step();
    const std::string label = std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(static_cast<int>(c.used));
    EXPECT_EQ(ui_test::IsShown(pad.screen.scene(), "ControllerPad"), c.shown) << label;

    // In Auto mode a pointer press brings an open pad back; after Close it must not, and Always
    // mode must not show the pad either.
    pad.controller().Close();
    input.InjectMouseButton(true, {120.0f, 100.0f});
    pad.screen.Step();
    EXPECT_FALSE(ui_test::IsShown(pad.screen.scene(), "ControllerPad")) << label << ": a closed pad stays closed";
  }
}

TEST(PadInputTest, APadSteppingAsideLetsGoOfTheStick) {
  PadScreen pad;
  pad.Drag({400.0f, 250.0f}, {120.0f, 0.0f});
  ASSERT_EQ(pad.crossKey().Move(), (engine::Vec2{1.0f, 0.0f}));
  pad.screen.input().InjectKey(engine::Key::Up, true);
  pad.screen.Step();
  EXPECT_FALSE(ui_test::IsShown(pad.screen.scene(), "ControllerPad"));
  // If the stick were still held, the sum would be (1, 1).
  EXPECT_EQ(pad.last->frames.back().move, (engine::Vec2{0.0f, 1.0f})) << "only the key steers now";
}

// The pad over a field of grass, as it looks while walking.
engine::CapturedFrame CapturePad(int width, int height) {
  PadScreen pad(width, height);
  {
    engine::Scene::ConstructionBatch batch(pad.screen.scene());
    engine::GameObject& canvas = App::scripts::UI::UiKit::MakeCanvas(pad.screen.scene(), "Backdrop", 0);
    App::scripts::UI::UiKit::MakeFill(canvas, "Grass", {{0.5f, 0.5f}, {}, {1920.0f, 1080.0f}, std::nullopt},
                                      App::scripts::UI::UiStyle::kLeaf);
  }
  return pad.screen.Capture("pad_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

// Alpha and blue are ignored, and the limits leave room for shading: 0xFFC8384A has r = 200 and g
// = 56 and counts as red.
bool IsRed(std::uint32_t argb) {
  const int r = static_cast<int>((argb >> 16) & 0xff), g = static_cast<int>((argb >> 8) & 0xff);
  return r > 150 && g < 90;
}

TEST(PadScreenshotTest, ThePadSitsUnderTheThumbsAtEverySize) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    const engine::CapturedFrame frame = CapturePad(width, height);
    ASSERT_EQ(frame.width, width);
    const float scale = static_cast<float>(width) / 1920.0f;
    // A's red face, a little left and below its centre's highlight.
    const int ax = static_cast<int>((1920.0f - 90.0f + 30.0f) * scale);
    // Canvas y runs up and pixel rows run down, hence the subtraction. At 1280x720 the scale is
    // 2/3, so the point is column 1240, row 720 - 206 = 514.
    const int ay = height - static_cast<int>((340.0f - 30.0f) * scale);
    EXPECT_TRUE(IsRed(frame.At(ax, ay))) << width << ": A is drawn at the lower right";
    // The ring's dark outline crosses the row through its centre on the left.
    const int ringRow = height - static_cast<int>(250.0f * scale);
    int outline = 0;
    for (int x = 0; x < static_cast<int>(700 * scale); ++x) {
      // The mask drops alpha. Each matching pixel counts, so the 2 below is a minimum number of
      // pixels.
      if ((frame.At(x, ringRow) & 0xffffff) == 0x1b1a26) ++outline;
    }
    EXPECT_GE(outline, 2) << width << ": the stick's ring is drawn on the lower left";
  }
}

}  // namespace
