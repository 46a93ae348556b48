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

// Reads the introduction's lines with the confirm control alone, one press a page.
void ReadLinesWith(TitleScreen& title, const Confirm& confirm) {
  for (int page = 0; page < 10 && IsShown(title.screen.scene(), "MessageWindow"); ++page) {
    confirm.press(title);
    title.Wait(0.1f);
  }
}

TEST(TitleKeysTest, TheIntroductionAndTheLinesAfterTheNameTurnWithTheConfirmControl) {
  for (const Confirm& confirm : kConfirms) {
    SCOPED_TRACE(confirm.name);
    TitleScreen title;
    title.ToTitleScreen();
    confirm.press(title);
    title.Wait(1.2f);
    ASSERT_TRUE(IsShown(title.screen.scene(), "MessageWindow"));
    ReadLinesWith(title, confirm);
    ASSERT_EQ(title.CurrentMode(), Mode::InputName);
    EXPECT_TRUE(IsShown(title.screen.scene(), "InputNameWindow")) << "the introduction is read";

    title.Type("KO");
    title.screen.ClickObject("KeyboardEnterButton");
    ASSERT_EQ(title.CurrentMode(), Mode::Next);
    ReadLinesWith(title, confirm);
    title.Wait(0.7f);
    EXPECT_TRUE(title.GameLoaded()) << "the lines after the name are read";
  }
}

TEST(TitleKeysTest, ClosingTheNameRuleDialogByKeysTypesNothingIntoTheName) {
  for (const Confirm& confirm : kConfirms) {
    SCOPED_TRACE(confirm.name);
    TitleScreen title;
    title.ToNameEntry();
    title.screen.TapKey(engine::Key::K);
    title.screen.TapKey(engine::Key::Return);
    ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    confirm.press(title);
    EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "K   ");
    EXPECT_EQ(title.CurrentMode(), Mode::InputName);
  }
}

}  // namespace
