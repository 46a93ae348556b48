// Every authored text the player reads names a control only through its
// "{Action}", which the window writes as the device in use calls it: a
// keyboard player never reads of a B button, a pad player never of the X key.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GameTexts.h"
#include "TempDir.h"
#include "game/system/TextTable.h"
#include "game/ui/hint/HintPagesFile.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/riddle/RiddleSheetData.h"
#include "game/ui/tutorial/TutorialPageTexts.h"

namespace {

using App::scripts::UI::PromptAction;
using engine::InputDevice;
namespace ButtonPrompt = App::scripts::UI::ButtonPrompt;

struct Authored {
  std::string where;
  std::string text;
  // The window fills in "{Action}" for the device in use.
  bool filled = true;
};

std::vector<Authored> SheetTexts() {
  const auto file = App::scripts::UI::ReadRiddleSheets(testing_support::SourceDir() / "content/ui/sheets.json");
  EXPECT_TRUE(file.errors.empty());
  std::vector<Authored> texts;
  for (std::size_t index = 0; index < file.sheets.size(); ++index) {
    const auto& sheet = file.sheets[index].sheet;
    if (!sheet) continue;
    const std::string where = "sheet " + std::to_string(index);
    texts.push_back({where + " title", sheet->title});
    for (const std::string& line : sheet->lines) texts.push_back({where, line});
  }
  return texts;
}

// The hint pages, with the player's name ("{0}") written in as the window writes it.
std::vector<Authored> HintTexts() {
  const auto file = App::scripts::Hint::ReadHintPages(testing_support::SourceDir() / "content/ui/hints.json");
  EXPECT_EQ(file.error, "");
  std::vector<Authored> texts;
  for (const auto& page : file.pages) {
    const std::string where = "hint page " + Brindle::Utility::ToString(page.HintType);
    texts.push_back({where + " title", page.HintProblem});
    for (std::string message : page.HintMessages) {
      for (std::size_t at = message.find("{0}"); at != std::string::npos; at = message.find("{0}")) {
        message.replace(at, 3, "KOVA");
      }
      texts.push_back({where, message});
    }
  }
  return texts;
}

// Every page, those waiting for a window still to come too.
std::vector<Authored> TutorialTexts() {
  const auto book =
      App::scripts::Tutorial::LoadTutorialPages(testing_support::SourceDir() / "content/ui/tutorials.json");
  std::vector<Authored> texts;
  for (std::size_t tutorial = 0; tutorial < book.size(); ++tutorial) {
    for (const auto& page : book[tutorial]) {
      const std::string where = "tutorial " + std::to_string(tutorial) + " " + page.heading;
      EXPECT_EQ(page.error, "") << where;
      texts.push_back({where, page.heading});
      for (const std::string& line : page.lines) texts.push_back({where, line});
      for (const auto& picture : page.pictures) {
        if (!picture.text.empty()) texts.push_back({where, picture.text});
      }
    }
  }
  return texts;
}

// The message window shows its lines as they are written.
std::vector<Authored> MessageTexts() {
  const auto loaded = Define::TextTable::Load(testing_support::SourceDir() / "content/texts/ja.txt");
  EXPECT_TRUE(loaded.table.has_value()) << loaded.error;
  std::vector<Authored> texts;
  if (!loaded.table) return texts;
  for (const auto& entry : Brindle::Utility::EnumTable<Define::TextID>()) {
    texts.push_back({std::string(entry.name), std::string(loaded.table->Text(entry.value)), false});
  }
  return texts;
}

// What the windows write themselves; the prompts' own words name the controls
// and are left out. Only the tutorial pages' lines, the hint window's keys and
// the memo pad's help on its pen are filled in.
std::vector<Authored> WindowTexts() {
  const auto loaded = Define::TextTable::Load(testing_support::SourceDir() / "content/texts/ja.txt");
  EXPECT_TRUE(loaded.table.has_value()) << loaded.error;
  std::vector<Authored> texts;
  if (!loaded.table) return texts;
  for (const auto& entry : Brindle::Utility::EnumTable<Define::UiTextID>()) {
    if (entry.name.starts_with("Prompt_")) continue;
    texts.push_back(
        {std::string(entry.name), std::string(loaded.table->Text(entry.value)),
         entry.name.starts_with("TutorialPage_") || entry.name == "Hint_KeysHelp" || entry.name == "Memo_PenHelp"});
  }
  return texts;
}

std::vector<Authored> EveryText() {
  std::vector<Authored> texts = SheetTexts();
  for (auto more : {HintTexts(), TutorialTexts(), MessageTexts(), WindowTexts()})
    texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

std::string WithoutPlaceholders(std::string text) {
  for (const auto& entry : Brindle::Utility::EnumTable<PromptAction>()) {
    const std::string placeholder = "{" + std::string(entry.name) + "}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
      text.erase(at, placeholder.size());
    }
  }
  return text;
}

// A control of some device written out: "Bボタン", "X キー", "Esc", a stick, a tap.
// (std::regex reads bytes: the full-width blank is an alternative, not in a class.)
const std::regex kControlName("[A-Za-z]( |　)*(ボタン|キー)|やじるし|スティック|十字|タップ|クリック|Esc|Enter|START");

TEST(ControlNamesTest, NoTextNamesAControlButThroughItsPlaceholder) {
  const std::vector<Authored> texts = EveryText();
  EXPECT_GT(texts.size(), 150u);
  for (const Authored& text : texts) {
    EXPECT_FALSE(std::regex_search(WithoutPlaceholders(text.text), kControlName))
        << text.where << ": \"" << text.text << "\" names a control in words of one device";
    if (!text.filled) {
      EXPECT_EQ(WithoutPlaceholders(text.text), text.text) << text.where << ": its window writes no controls";
    }
    EXPECT_TRUE(ButtonPrompt::UnknownPlaceholders(text.text).empty() || !text.filled) << text.where;
  }
}

// The words every device but `device` uses for its controls.
std::vector<std::string> ForeignWords(InputDevice device) {
  std::set<std::string> own;
  std::set<std::string> foreign;
  for (const auto& entry : Brindle::Utility::EnumTable<PromptAction>()) {
    for (InputDevice other : ButtonPrompt::kDevices) {
      (other == device ? own : foreign).insert(ButtonPrompt::Text(entry.value, other));
    }
  }
  std::vector<std::string> words;
  std::set_difference(foreign.begin(), foreign.end(), own.begin(), own.end(), std::back_inserter(words));
  return words;
}

std::string WithoutOwnWords(std::string text, InputDevice device) {
  std::vector<std::string> own;
  for (const auto& entry : Brindle::Utility::EnumTable<PromptAction>())
    own.push_back(ButtonPrompt::Text(entry.value, device));
  std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& word : own) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word)) text.erase(at, word.size());
  }
  return text;
}

// The controls' words per device are read from the game's texts file.
class ControlNamesByDeviceTest : public ::testing::TestWithParam<InputDevice> {
 protected:
  ui_test::GameTexts texts_;
};

TEST_P(ControlNamesByDeviceTest, EveryTextNamesOnlyTheControlsOfTheDeviceInUse) {
  const InputDevice device = GetParam();
  const std::vector<std::string> foreign = ForeignWords(device);
  int naming = 0;
  for (const Authored& text : EveryText()) {
    const std::string shown = text.filled ? ButtonPrompt::Fill(text.text, device) : text.text;
    if (shown != text.text) ++naming;
    const std::string rest = WithoutOwnWords(shown, device);
    for (const std::string& word : foreign) {
      EXPECT_EQ(rest.find(word), std::string::npos) << text.where << ": \"" << shown << "\" says " << word;
    }
  }
  EXPECT_GE(naming, 10) << "the sheets and tutorials that name a control";
}

INSTANTIATE_TEST_SUITE_P(Devices, ControlNamesByDeviceTest,
                         ::testing::Values(InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Pointer),
                         [](const auto& shown) {
                           switch (shown.param) {
                             case InputDevice::Keyboard:
                               return "Keyboard";
                             case InputDevice::Gamepad:
                               return "Gamepad";
                             case InputDevice::Pointer:
                               break;
                           }
                           return "Pointer";
                         });

}  // namespace
