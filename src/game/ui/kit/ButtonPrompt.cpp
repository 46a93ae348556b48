#include "game/ui/kit/ButtonPrompt.h"

#include <array>
#include <cstddef>
#include <optional>

namespace App::scripts::UI::ButtonPrompt {
namespace {

using engine::InputDevice;

struct Words {
  std::string_view keyboard;
  std::string_view gamepad;
  std::string_view pointer;
};

// In PromptAction order. With a gamepad, typing is done on the on-screen
// keyboard, so its editing keys are named as the pointer's.
constexpr std::array<Words, 14> kWords{{
    {"Z キー", "A ボタン", "がめんの A ボタン"},
    {"X キー", "B ボタン", "がめんの B ボタン"},
    {"やじるしキー", "左スティック か 十字キー", "がめんの スティック"},
    {"Z キー", "A ボタン", "タップ"},
    {"A〜Z の キー", "がめんの もじボタン", "がめんの もじボタン"},
    {"Enter キー", "がめんの ENTER", "がめんの ENTER"},
    {"BS キー", "がめんの BS", "がめんの BS"},
    {"Esc キー", "がめんの ESC", "がめんの ESC"},
    {"Esc キー", "START ボタン", "がめんの ポーズボタン"},
    {"Q キー", "Y ボタン", "がめんの アイテムボタン"},
    {"↑↓ キー", "十字キーの ↑↓", "▲▼ ボタン"},
    {"←→ キー", "十字キーの ←→", "ダイヤルごとの ▲▼"},
    {"Z キー か Enter キー", "A ボタン", "けってい ボタン"},
    {"X キー か Esc キー", "B ボタン", "やめる ボタン"},
}};

struct Caps {
  PromptCap keyboard;
  PromptCap gamepad;
  PromptCap pointer;
};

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

template <class Row>
const auto& ForDevice(const Row& row, InputDevice device) {
  switch (device) {
    case InputDevice::Keyboard:
      return row.keyboard;
    case InputDevice::Gamepad:
      return row.gamepad;
    case InputDevice::Pointer:
      break;
  }
  return row.pointer;
}

std::size_t Row(PromptAction action) { return static_cast<std::size_t>(action); }

// Calls `placeholder(name)` for every "{name}" and `plain(text)` for the text between them.
template <class Plain, class Placeholder>
void Scan(std::string_view text, Plain plain, Placeholder placeholder) {
  while (!text.empty()) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      plain(text);
      return;
    }
    plain(text.substr(0, open));
    placeholder(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
}

}  // namespace

std::string Text(PromptAction action, InputDevice device) {
  if (!Brindle::Utility::IsDefined(action)) return "?";
  return std::string(ForDevice(kWords[Row(action)], device));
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
        if (!Brindle::Utility::FromString<PromptAction>(name)) unknown.emplace_back(name);
      });
  return unknown;
}

}  // namespace App::scripts::UI::ButtonPrompt
