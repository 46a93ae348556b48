#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TitleScreen.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

// The title played without a mouse: by the keyboard alone or by a gamepad alone.
namespace {

using ui_test::IsShown;
using ui_test::TextOf;
using ui_test::TitleScreen;
using Mode = TitleScreen::Mode;

void TapPad(TitleScreen& title, engine::GamepadButton button) {
  title.screen.input().InjectGamepadButton(button, true);
  title.screen.Step();
  title.screen.input().InjectGamepadButton(button, false);
  title.screen.Step();
}

// One way of pressing the confirm control.
struct Confirm {
  const char* name;
  std::function<void(TitleScreen&)> press;
};

Confirm ByKey(const char* name, engine::Key key) {
  return {name, [key](TitleScreen& title) { title.screen.TapKey(key); }};
}

const Confirm kConfirms[] = {
    ByKey("Return", engine::Key::Return),
    ByKey("Z", engine::Key::Z),
    {"the pad's A", [](TitleScreen& title) { TapPad(title, engine::GamepadButton::A); }},
};

TEST(TitleKeysTest, TheStartButtonHasTheFocusAsTheTitleAppears) {
  for (const Confirm& confirm : {kConfirms[0], kConfirms[1], ByKey("Space", engine::Key::Space), kConfirms[2]}) {
    SCOPED_TRACE(confirm.name);
    TitleScreen title;
    title.ToTitleScreen();
    confirm.press(title);
    EXPECT_EQ(title.CurrentMode(), Mode::ToInputNameFade) << "no arrow key first";
  }
}

}  // namespace
