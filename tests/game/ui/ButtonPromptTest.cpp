/*
 * Checks the words and drawings that name the controls of a keyboard, a gamepad and a pointer.
 * Fill puts a device's words in place of {A} and the like, UnknownPlaceholders lists the names
 * that Fill would leave standing, and Text and Cap give the word and the drawing of a single
 * control. Both fixtures hold a GameTexts for the length of a test, because the words come from
 * the texts file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameTexts.h"
#include "game/ui/kit/ButtonPrompt.h"

namespace {

using App::scripts::UI::PromptAction;
using engine::InputDevice;
namespace ButtonPrompt = App::scripts::UI::ButtonPrompt;

struct FillCase {
  InputDevice device;
  std::string expected;
};

class ButtonPromptFillTest : public ::testing::TestWithParam<FillCase> {
 protected:
  ui_test::GameTexts texts_;
};

TEST_P(ButtonPromptFillTest, PlaceholdersBecomeTheDevicesControls) {
  EXPECT_EQ(ButtonPrompt::Fill("{A} で はなす、{B} で コンソール、{Pause} で ポーズ", GetParam().device),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ButtonPromptFillTest,
    ::testing::Values(
        FillCase{InputDevice::Keyboard, "Z キー で はなす、X キー で コンソール、Esc キー で ポーズ"},
        FillCase{InputDevice::Gamepad, "A ボタン で はなす、B ボタン で コンソール、START ボタン で ポーズ"},
        FillCase{InputDevice::Pointer,
                 "がめんの A ボタン で はなす、がめんの B ボタン で コンソール、がめんの ポーズボタン で ポーズ"}),
    [](const auto& shown) { return std::to_string(static_cast<int>(shown.param.device)); });

// The controls' names are read from the game's texts file.
class ButtonPromptTest : public ::testing::Test {
 protected:
  ui_test::GameTexts texts_;
};

TEST_F(ButtonPromptTest, UnknownNamesAndOpenBracesAreKeptAndReported) {
  EXPECT_EQ(ButtonPrompt::Fill("{Jump} と {A} と {", InputDevice::Keyboard), "{Jump} と Z キー と {");
  // Names are matched by case and listed in the order of the text: A is known and left out, while
  // Jump and jump count as two.
  EXPECT_EQ(ButtonPrompt::UnknownPlaceholders("{Jump} {A} {jump}"), (std::vector<std::string>{"Jump", "jump"}));
  EXPECT_TRUE(ButtonPrompt::UnknownPlaceholders("{Move} {Next} {Letters}").empty());
}

// The three devices name every control differently, so a prompt always tells
// which device it means, and each has a drawing.
TEST_F(ButtonPromptTest, EveryControlHasAWordAndADrawingPerDevice) {
  for (const auto& entry : Brindle::Utility::EnumTable<PromptAction>()) {
    std::set<std::string> words;
    for (InputDevice device : ButtonPrompt::kDevices) {
      words.insert(ButtonPrompt::Text(entry.value, device));
      EXPECT_FALSE(ButtonPrompt::Cap(entry.value, device).frame.empty()) << entry.name;
    }
    // The set drops equal words, so its size is the number of different ones: 3 as a rule, but 2
    // for these four typing actions, where a pad player uses the on-screen keys as a pointer does.
    const bool padTypesOnScreen = entry.value == PromptAction::Letters || entry.value == PromptAction::Enter ||
                                  entry.value == PromptAction::BackSpace || entry.value == PromptAction::Escape;
    EXPECT_EQ(words.size(), padTypesOnScreen ? 2u : 3u) << entry.name;
  }
}

}  // namespace
