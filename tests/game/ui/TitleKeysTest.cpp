/*
 * Runs the same scenes of the title with different controls and expects the same result from each.
 * A control is a named action on a TitleScreen, kept in the lists kConfirms and kCancels, and the
 * tests loop over a list with a new fixture for each entry. The checks then look at the flow's
 * state, the dialog, the name and the store, mostly to show that one press does one thing and does
 * not also reach what lies behind a dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TitleScreen.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/render/Button.h"
#include "engine/render/UiSystem.h"
#include "game/system/Flag.h"
#include "game/system/SaveDataManager.h"

// The title played without a mouse: by the keyboard alone or by a gamepad alone.
namespace {

using App::scripts::System::SaveDataManager;
using ui_test::IsShown;
using ui_test::TextOf;
using ui_test::TitleScreen;
using Mode = TitleScreen::Mode;

// The press and the release each get a frame of their own. Released before a step, the press might
// never be seen; left held, the next tap would not be a new press.
void TapPad(TitleScreen& title, engine::GamepadButton button) {
  title.screen.input().InjectGamepadButton(button, true);
  title.screen.Step();
  title.screen.input().InjectGamepadButton(button, false);
  title.screen.Step();
}

// One way of pressing the confirm control.
struct Confirm {
  // Shown in the trace of a failed check, since the loops run the same lines for each control.
  const char* name;
  // Takes the fixture as an argument, because the lists outlive the TitleScreen made for each
  // case.
  std::function<void(TitleScreen&)> press;
};

// The key is captured by value, as the returned action is used long after this call has ended.
Confirm ByKey(const char* name, engine::Key key) {
  return {name, [key](TitleScreen& title) { title.screen.TapKey(key); }};
}

// The test below picks entries by their index, so a new control goes at the end.
const Confirm kConfirms[] = {
    ByKey("Return", engine::Key::Return),
    ByKey("Z", engine::Key::Z),
    {"the pad's A", [](TitleScreen& title) { TapPad(title, engine::GamepadButton::A); }},
};

TEST(TitleKeysTest, TheStartButtonHasTheFocusAsTheTitleAppears) {
  // Space is tried here besides the three controls of the list.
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
  // At most ten pages, so a window that ignores the control ends the loop instead of hanging the
  // test; the caller's next check then fails.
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
    // Covers the fade to the introduction, whose first page must be open before the reading
    // starts.
    title.Wait(1.2f);
    ASSERT_TRUE(IsShown(title.screen.scene(), "MessageWindow"));
    ReadLinesWith(title, confirm);
    ASSERT_EQ(title.CurrentMode(), Mode::InputName);
    // The state is InputName during the introduction as well, so it cannot tell the two apart; the
    // open entry window does.
    EXPECT_TRUE(IsShown(title.screen.scene(), "InputNameWindow")) << "the introduction is read";

    // The name is entered the same way for each control, since Z would type a letter here.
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
    // Z is the telling case: if it got past the dialog the name would read KZ.
    confirm.press(title);
    EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "K   ");
    EXPECT_EQ(title.CurrentMode(), Mode::InputName);
  }
}

// A game started before, as the game scene leaves the store.
void StartedBefore(TitleScreen& title) {
  // The first flag makes the start button ask before deleting; the second is the progress whose
  // survival or loss the tests look for.
  title.store->SetInt(SaveDataManager::FlagKey(Define::Flag::IsStart), 1);
  title.store->SetInt(SaveDataManager::FlagKey(Define::Flag::Rock00_DelRock), 1);
}

// Reads the label by its name, the button's name with Label added, such as DialogLeftButtonLabel
// for DialogLeftButton. With no focus it gives an empty text, which matches neither answer.
std::string FocusedLabel(TitleScreen& title) {
  const engine::Button* focused = engine::UiSystem::Current()->navigation().focused();
  return focused != nullptr ? TextOf(title.screen.scene(), focused->gameObject().name() + "Label") : "";
}

TEST(TitleKeysTest, TheDeleteQuestionAnsweredByKeysStartsOnItsNo) {
  TitleScreen title;
  StartedBefore(title);
  title.ToTitleScreen();
  title.screen.TapKey(engine::Key::Return);
  ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
  EXPECT_EQ(FocusedLabel(title), "いいえ") << "a second Return must not delete the game";
  title.screen.TapKey(engine::Key::Return);
  EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
  EXPECT_EQ(title.CurrentMode(), Mode::None);
  EXPECT_TRUE(title.store->HasKey(SaveDataManager::FlagKey(Define::Flag::Rock00_DelRock)));

  // Asks again on the same title. The focus starts on no once more, so it takes a deliberate Right
  // before Return can delete the game.
  title.screen.TapKey(engine::Key::Return);
  title.screen.TapKey(engine::Key::Right);
  EXPECT_EQ(FocusedLabel(title), "はい");
  title.screen.TapKey(engine::Key::Return);
  EXPECT_EQ(title.CurrentMode(), Mode::ToInputNameFade);
  EXPECT_FALSE(title.store->HasKey(SaveDataManager::FlagKey(Define::Flag::Rock00_DelRock)));
}

// Keys and clicks that would act beneath a dialog if they reached there
// (Escape, X and the pad's B and Start answer the dialog itself, below).
void PressEverythingBeneath(TitleScreen& title, const std::vector<std::string>& clicksBeneath) {
  // None of these answers a dialog, so it must still be open afterwards. Beneath it K would type,
  // Backspace would erase, and the arrows could move the focus.
  for (const engine::Key key : {engine::Key::K, engine::Key::Backspace, engine::Key::Up, engine::Key::Down}) {
    title.screen.TapKey(key);
  }
  for (const std::string& name : clicksBeneath) title.screen.ClickObject(name);
}

// One way of saying no to a question.
const Confirm kCancels[] = {
    ByKey("Escape", engine::Key::Escape),
    ByKey("X", engine::Key::X),
    {"the pad's B", [](TitleScreen& title) { TapPad(title, engine::GamepadButton::B); }},
    {"the pad's Start", [](TitleScreen& title) { TapPad(title, engine::GamepadButton::Start); }},
};

TEST(TitleKeysTest, EscapeXOrThePadsBAnswersTheDeleteQuestionNoAndClosesOnlyIt) {
  for (const Confirm& cancel : kCancels) {
    SCOPED_TRACE(cancel.name);
    TitleScreen title;
    StartedBefore(title);
    title.ToTitleScreen();
    title.screen.ClickObject("TitleStartButton");
    ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    // From here on the log holds just what the cancel control causes.
    title.log.Clear();
    cancel.press(title);
    EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_TRUE(title.log.Contains("Track : Button / Dialog_No | Title_Delete_Save")) << "answered no, not just closed";
    EXPECT_EQ(title.CurrentMode(), Mode::None) << "the title stays";
    EXPECT_TRUE(IsShown(title.screen.scene(), "TitleStartButton"));
    EXPECT_TRUE(title.store->HasKey(SaveDataManager::FlagKey(Define::Flag::Rock00_DelRock)));
  }
}

TEST(TitleKeysTest, EscapeXOrThePadsBClosesTheNameRuleAndLeavesTheNameEntryOpen) {
  for (const Confirm& cancel : kCancels) {
    SCOPED_TRACE(cancel.name);
    TitleScreen title;
    title.ToNameEntry();
    title.Type("K");
    title.screen.ClickObject("KeyboardEnterButton");
    ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    // Two of these have a meaning in the entry itself: Escape would leave it for the title and X
    // would make the name KX.
    cancel.press(title);
    EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_EQ(title.CurrentMode(), Mode::InputName) << "Escape does not also leave the name entry";
    EXPECT_TRUE(IsShown(title.screen.scene(), "InputNameWindow"));
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "K   ") << "X typed no letter";
  }
}

// Each scene has a block of its own, so the first TitleScreen is gone before the second is made.
TEST(TitleKeysTest, NoKeyOrClickActsBeneathADialog) {
  {
    SCOPED_TRACE("the delete question over the title");
    TitleScreen title;
    StartedBefore(title);
    title.ToTitleScreen();
    title.screen.ClickObject("TitleStartButton");
    // If they got through, the menu button would open the settings and the continue button would
    // start the fade into the game; the checks below look for both.
    PressEverythingBeneath(title, {"TitleMenuButton", "TitleContinueButton"});
    EXPECT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_FALSE(IsShown(title.screen.scene(), "PauseSetting"));
    EXPECT_EQ(title.CurrentMode(), Mode::None);
    EXPECT_TRUE(title.store->HasKey(SaveDataManager::FlagKey(Define::Flag::Rock00_DelRock)));
  }
  {
    SCOPED_TRACE("the name rule over the name entry");
    TitleScreen title;
    title.ToNameEntry();
    title.Type("K");
    title.screen.ClickObject("KeyboardEnterButton");
    ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    // The escape button on screen would end the entry if it were reached, which the check of the
    // state would show.
    PressEverythingBeneath(title, {"A", "KeyboardBsButton", "KeyboardEscapeButton"});
    EXPECT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "K   ");
    EXPECT_EQ(title.CurrentMode(), Mode::InputName);
  }
}

}  // namespace
