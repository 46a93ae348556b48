/*
 * Turns a prompt action and an input device into the words or the drawing for that control. Two
 * tables hold one row per action and one column per device; Text and Cap check the action, pick
 * the row by its enum value and let ForDevice pick the column. Fill and UnknownPlaceholders share
 * one scanner for names in braces, so they agree on what counts as a placeholder. Nothing here
 * keeps state apart from the tables, which stay constant.
 */
#include "game/ui/kit/ButtonPrompt.h"

#include <array>
#include <cstddef>
#include <optional>

#include "game/system/TextTable.h"

namespace App::scripts::UI::ButtonPrompt {
namespace {

using Define::UiTextID;
using engine::InputDevice;

// The member names have to match those of Caps, since ForDevice reads either row type through
// them.
struct Words {
  UiTextID keyboard;
  UiTextID gamepad;
  UiTextID pointer;
};

// In PromptAction order; the words themselves are in the texts file.
constexpr std::array<Words, 14> kWords{{
    {UiTextID::Prompt_A_Keys, UiTextID::Prompt_A_Pad, UiTextID::Prompt_A_Pointer},
    {UiTextID::Prompt_B_Keys, UiTextID::Prompt_B_Pad, UiTextID::Prompt_B_Pointer},
    {UiTextID::Prompt_Move_Keys, UiTextID::Prompt_Move_Pad, UiTextID::Prompt_Move_Pointer},
    {UiTextID::Prompt_Next_Keys, UiTextID::Prompt_Next_Pad, UiTextID::Prompt_Next_Pointer},
    {UiTextID::Prompt_Letters_Keys, UiTextID::Prompt_Letters_Pad, UiTextID::Prompt_Letters_Pointer},
    {UiTextID::Prompt_Enter_Keys, UiTextID::Prompt_Enter_Pad, UiTextID::Prompt_Enter_Pointer},
    {UiTextID::Prompt_BackSpace_Keys, UiTextID::Prompt_BackSpace_Pad, UiTextID::Prompt_BackSpace_Pointer},
    {UiTextID::Prompt_Escape_Keys, UiTextID::Prompt_Escape_Pad, UiTextID::Prompt_Escape_Pointer},
    {UiTextID::Prompt_Pause_Keys, UiTextID::Prompt_Pause_Pad, UiTextID::Prompt_Pause_Pointer},
    {UiTextID::Prompt_Item_Keys, UiTextID::Prompt_Item_Pad, UiTextID::Prompt_Item_Pointer},
    {UiTextID::Prompt_Turn_Keys, UiTextID::Prompt_Turn_Pad, UiTextID::Prompt_Turn_Pointer},
    {UiTextID::Prompt_Pick_Keys, UiTextID::Prompt_Pick_Pad, UiTextID::Prompt_Pick_Pointer},
    {UiTextID::Prompt_Confirm_Keys, UiTextID::Prompt_Confirm_Pad, UiTextID::Prompt_Confirm_Pointer},
    {UiTextID::Prompt_Leave_Keys, UiTextID::Prompt_Leave_Pad, UiTextID::Prompt_Leave_Pointer},
}};

// One action's drawings, the counterpart of Words.
struct Caps {
  PromptCap keyboard;
  PromptCap gamepad;
  PromptCap pointer;
};

// The rows follow PromptAction order like kWords, so a new action needs a row at the same place in
// both. Each entry lists frame, label, faceLift, lightFace and smallLabel in that order, and
// members left out keep their defaults. The table is built on the first call and then reused, as
// PromptCap holds strings.
const std::array<Caps, 14>& CapTable() {
  static const std::array<Caps, 14> table{{
      {{"key_cap", "Z", 2, true}, {"pad_button", "A"}, {"touch_button", "A"}},
      {{"key_cap", "X", 2, true}, {"pad_button", "B"}, {"touch_button", "B"}},
      {{"key_arrows", ""}, {"pad_stick", ""}, {"touch_stick", ""}},
      {{"key_cap", "Z", 2, true}, {"pad_button", "A"}, {"touch_tap", ""}},
      {{"key_cap", "A", 2, true}, {"screen_key", "A", 2, true}, {"screen_key", "A", 2, true}},
      {{"key_cap_wide", "Enter", 2, true},
       {"screen_key_wide", "ENTER", 2, true, true},
       {"screen_key_wide", "ENTER", 2, true, true}},
      {{"key_cap_wide", "BS", 2, true}, {"screen_key_wide", "BS", 2, true}, {"screen_key_wide", "BS", 2, true}},
      {{"key_cap_wide", "Esc", 2, true}, {"screen_key_wide", "ESC", 2, true}, {"screen_key_wide", "ESC", 2, true}},
      {{"key_cap_wide", "Esc", 2, true}, {"pad_pill", "START", 0, false, true}, {"touch_button", "II"}},
      {{"key_cap", "Q", 2, true}, {"pad_button", "Y"}, {"touch_button", "ITEM", 0, false, true}},
      {{"key_cap_wide", "↑ ↓", 2, true}, {"pad_pill", "↑↓", 0, false, true}, {"touch_button", "▲▼", 0, false, true}},
      {{"key_cap_wide", "← →", 2, true}, {"pad_pill", "←→", 0, false, true}, {"touch_tap", ""}},
      {{"key_cap", "Z", 2, true}, {"pad_button", "A"}, {"touch_tap", ""}},
      {{"key_cap", "X", 2, true}, {"pad_button", "B"}, {"touch_tap", ""}},
  }};
  return table;
}

// Returns a reference into the row, so the row has to outlive the result; both tables last as long
// as the program.
template <class Row>
const auto& ForDevice(const Row& row, InputDevice device) {
  switch (device) {
    case InputDevice::Keyboard:
      return row.keyboard;
    case InputDevice::Gamepad:
      return row.gamepad;
    case InputDevice::Pointer:
      // The pointer column is returned after the switch, which also gives a value outside the enum
      // a result.
      break;
  }
  return row.pointer;
}

// Works as an index because the enum runs from 0 to 13 without gaps. Callers check IsDefined
// first, or the lookup could leave the table.
std::size_t Row(PromptAction action) { return static_cast<std::size_t>(action); }

// Calls `placeholder(name)` for every "{name}" and `plain(text)` for the text between them.
template <class Plain, class Placeholder>
void Scan(std::string_view text, Plain plain, Placeholder placeholder) {
  // "Press {A} now" yields plain "Press ", placeholder "A" and plain " now". Each round cuts off
  // the text up to and including the closing brace, so the loop ends.
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    // Without a complete pair of braces the whole rest is plain text, a lone opening brace
    // included.
    if (close == std::string_view::npos) {
      plain(text);
      return;
    }
    // This piece is empty when the text starts with a brace or two placeholders touch.
    plain(text.substr(0, open));
    placeholder(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
}

}  // namespace

std::string Text(PromptAction action, InputDevice device) {
  // An undefined action shows a question mark instead of reading past the table; Cap does the same
  // with a key drawing.
  if (!Brindle::Utility::IsDefined(action)) return "?";
  return Define::UiText(ForDevice(kWords[Row(action)], device));
}

PromptCap Cap(PromptAction action, InputDevice device) {
  if (!Brindle::Utility::IsDefined(action)) return {"key_cap", "?", 2, true};
  return ForDevice(CapTable()[Row(action)], device);
}

std::string Fill(std::string_view text, InputDevice device) {
  std::string filled;
  Scan(
      text, [&](std::string_view plain) { filled += plain; },
      [&](std::string_view name) {
        if (const std::optional<PromptAction> action = Brindle::Utility::FromString<PromptAction>(name)) {
          filled += Text(*action, device);
        } else {
          // Scan strips the braces, so they are put back: "{Foo}" comes out unchanged if Foo is no
          // action.
          filled.append("{").append(name).append("}");
        }
      });
  return filled;
}

std::vector<std::string> UnknownPlaceholders(std::string_view text) {
  std::vector<std::string> unknown;
  Scan(
      text, [](std::string_view) {},
      [&](std::string_view name) {
        // A name that appears twice is listed twice.
        if (!Brindle::Utility::FromString<PromptAction>(name)) unknown.emplace_back(name);
      });
  return unknown;
}

}  // namespace App::scripts::UI::ButtonPrompt
