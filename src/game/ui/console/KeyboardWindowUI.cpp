#include "game/ui/console/KeyboardWindowUI.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Button.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiText.h"
#include "game/sound/SoundManager.h"
#include "game/system/TextTable.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/ButtonPromptFollower.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;

// The keys sit on a grid of this many canvas units; neighbours keep a gap.
// The panel hugs them and the screen's lower edge, so a riddle sheet read
// while typing has the room above it.
constexpr float kUnit = 120.0f;
constexpr float kGap = 12.0f;
constexpr float kPadding = 24.0f;
constexpr float kBottom = 12.0f;
constexpr float kColumns = 13.5f;
constexpr int kRows = 3;

struct KeyRow {
  float offset;  // where the first letter starts, in units
  std::string_view letters;
};
// A typewriter's rows; Escape before the top row, Backspace after it and
// Enter after the middle one, where the hand expects them.
constexpr KeyRow kRowsOfLetters[kRows] = {{1.5f, "QWERTYUIOP"}, {2.0f, "ASDFGHJKL"}, {2.5f, "ZXCVBNM"}};

void Click() {
  if (SoundManager* sound = SoundManager::I()) sound->PlaySE(SoundManager::SE::Click);
}

void Wire(const engine::WeakRef<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* target = button.get()) {
    target->onClick().SetListener([action = std::move(action)] {
      Click();
      action();
    });
  }
}

// A key `width` units wide whose left edge is `column` units in, on `row` (0 on top).
Place KeyPlace(float column, int row, float width) {
  Place place;
  place.anchor = {0.0f, 1.0f};
  place.pivot = engine::Vec2{0.0f, 1.0f};
  place.position = {kPadding + column * kUnit, -kPadding - static_cast<float>(row) * kUnit};
  place.size = {width * kUnit - kGap, kUnit - kGap};
  return place;
}

engine::WeakRef<engine::Button> MakeKey(engine::GameObject& panel, std::string name, const Place& place,
                                        const UiSkin& skin, std::string label, float textSize) {
  ButtonUI& key = UiKit::MakeButton(panel, std::move(name), place, skin, std::move(label), textSize);
  return UiKit::RefTo(key.button());
}

// A key that edits rather than types. A keyboard player types on the device,
// so the key also names the device key that does the same; to a pad or a
// pointer the on-screen key is the control itself and carries its word alone.
engine::WeakRef<engine::Button> MakeFunctionKey(engine::GameObject& panel, const std::string& name, const Place& place,
                                                const UiSkin& skin, const std::string& word,
                                                const std::string& deviceKey, ButtonPromptFollower& prompts) {
  ButtonUI& key = UiKit::MakeButton(panel, name, place, skin, word, UiStyle::kTextSmall);
  engine::UiText& label = *key.gameObject().Find(name + "Label")->GetComponent<engine::UiText>();
  prompts.AddText(label, {word + "\n" + deviceKey, word, word});
  return UiKit::RefTo(key.button());
}

}  // namespace

void KeyboardWindowUI::Setup(std::function<void()> onEnter, std::function<void()> onBackSpace, KeyCallback onKey,
                             std::function<void()> onEscape) {
  OnEnter_ = std::move(onEnter);
  OnBackSpace_ = std::move(onBackSpace);
  OnKey_ = std::move(onKey);
  OnEscape_ = std::move(onEscape);
  Wire(EnterButton, [this] {
    if (OnEnter_) OnEnter_();
  });
  Wire(BsButton, [this] {
    if (OnBackSpace_) OnBackSpace_();
  });
  Wire(EscapeButton, [this] {
    if (OnEscape_) OnEscape_();
  });
  for (const auto& key : KeyButtonList) {
    if (engine::Button* button = key.get()) {
      Wire(key, [this, letter = button->gameObject().name()] {
        if (OnKey_) OnKey_(letter);
      });
    }
  }
}

void KeyboardWindowUI::Open() {
  UIManager* registry = UIManager::I();
  if (LeftMenuUI* menu = registry != nullptr ? registry->LeftMenu() : nullptr) {
    menu->SetActiveWhiteMask(false);
  } else {
    engine::Log::Error("[KeyboardWindowUI] no left menu in the scene: the command button's highlight stays as it is");
  }
  gameObject().SetActive(true);
}

void KeyboardWindowUI::Close() { gameObject().SetActive(false); }

bool KeyboardWindowUI::IsOpen() const { return gameObject().activeSelf(); }

KeyboardWindowUI& BuildKeyboardWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "KeyboardWindow", UiStyle::kOrderConsole);
  Place panelPlace;
  panelPlace.anchor = {0.5f, 0.0f};
  panelPlace.position = {0.0f, kBottom};
  panelPlace.size = {kColumns * kUnit - kGap + 2.0f * kPadding, kRows * kUnit - kGap + 2.0f * kPadding};
  engine::GameObject& panel = UiKit::MakeFrame(canvas, "KeyboardPanel", panelPlace, skin, "frame_window").gameObject();

  auto& keyboard = canvas.AddComponent<KeyboardWindowUI>();
  // A pad player picks the keys with the d-pad and A; a keyboard player types
  // on the device keys, so the arrows and Z must not work these keys too.
  auto& navigation = canvas.AddComponent<engine::UiNavigationGroup>();
  navigation.setKeyboard(false);
  for (int row = 0; row < kRows; ++row) {
    const KeyRow& keys = kRowsOfLetters[row];
    for (std::size_t index = 0; index < keys.letters.size(); ++index) {
      const std::string letter(1, keys.letters[index]);
      keyboard.KeyButtonList.push_back(MakeKey(panel, letter,
                                               KeyPlace(keys.offset + static_cast<float>(index), row, 1.0f), skin,
                                               letter, UiStyle::kTextLarge));
    }
  }
  auto& prompts = canvas.AddComponent<ButtonPromptFollower>();
  keyboard.EscapeButton = MakeFunctionKey(panel, "KeyboardEscapeButton", KeyPlace(0.0f, 0, 1.5f), skin,
                                          Define::UiText(Define::UiTextID::Keyboard_Escape), "Esc", prompts);
  keyboard.BsButton = MakeFunctionKey(panel, "KeyboardBsButton", KeyPlace(11.5f, 0, 2.0f), skin,
                                      Define::UiText(Define::UiTextID::Keyboard_BackSpace), "BS", prompts);
  keyboard.EnterButton = MakeFunctionKey(panel, "KeyboardEnterButton", KeyPlace(11.0f, 1, 2.5f), skin,
                                         Define::UiText(Define::UiTextID::Keyboard_Enter), "Enter", prompts);
  // The highlight starts on A, the first letter, not on the Escape key in the corner.
  for (const auto& key : keyboard.KeyButtonList) {
    if (key->gameObject().name() == "A") navigation.setFirst(*key);
  }
  canvas.SetActive(false);
  return keyboard;
}

}  // namespace App::scripts::UI
