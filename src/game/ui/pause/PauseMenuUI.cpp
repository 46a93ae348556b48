/*
 * Builds the first pause page from a table and gives its buttons the callbacks the owner supplies.
 * BuildPauseMenu makes the buttons in table order and stores weak references to them through
 * SetButtons. Setup has to follow, because it binds only buttons that are already stored. Opening
 * and closing just switch the page object on and off.
 */
#include "game/ui/pause/PauseMenuUI.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseLayout.h"

namespace App::scripts::UI {
namespace {

constexpr float kButtonWidth = 600.0f;
constexpr int kButtonCount = 5;

struct MenuEntry {
  const char* name;
  const char* icon;
  Define::UiTextID label;
};

// The order is tied to the fields of Buttons: entry 0 becomes setting and entry 4 commandList, so
// moving a row alone would give its button another one's action. BuildPauseUi also looks up
// "PauseSettingButton" by name to place the first highlight.
constexpr std::array<MenuEntry, kButtonCount> kEntries{{
    {"PauseSettingButton", "pause_icon_setting", Define::UiTextID::Pause_Setting},
    {"PauseToTitleButton", "pause_icon_totitle", Define::UiTextID::Pause_ToTitle},
    {"PauseTutorialButton", "pause_icon_tutorial", Define::UiTextID::Pause_Tutorial},
    {"PauseCharaListButton", "pause_icon_charalist", Define::UiTextID::Pause_CharaList},
    {"PauseCommandListButton", "pause_icon_commandlist", Define::UiTextID::Pause_CommandList},
}};

// A button that no longer exists is passed over, and the others are still bound.
void Bind(const engine::WeakRef<ButtonUI>& button, const std::function<void()>& action) {
  if (ButtonUI* target = button.get()) target->Setup(action);
}

}  // namespace

// Each pointer is dereferenced, so none may be null.
void PauseMenuUI::SetButtons(const Buttons& buttons) {
  SettingButton_ = UiKit::RefTo(*buttons.setting);
  ToTitleButton_ = UiKit::RefTo(*buttons.toTitle);
  TutorialButton_ = UiKit::RefTo(*buttons.tutorial);
  CharaListButton_ = UiKit::RefTo(*buttons.charaList);
  CommandListButton_ = UiKit::RefTo(*buttons.commandList);
}

void PauseMenuUI::Setup(const Arg& arg) {
  Bind(SettingButton_, arg.onSetting);
  Bind(ToTitleButton_, arg.onToTitle);
  Bind(TutorialButton_, arg.onTutorial);
  Bind(CharaListButton_, arg.onCharaList);
  Bind(CommandListButton_, arg.onCommandList);
}

void PauseMenuUI::Open() { gameObject().SetActive(true); }
void PauseMenuUI::Close() { gameObject().SetActive(false); }
// Also false when the page itself is on but a parent, such as the canvas, is not.
bool PauseMenuUI::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseMenuUI& BuildPauseMenu(engine::GameObject& canvas, const UiSkin& skin) {
  engine::GameObject& page =
      PauseLayout::MakePage(canvas, "PauseMenu", PauseLayout::ColumnPageSize(kButtonCount, kButtonWidth), skin,
                            Define::UiText(Define::UiTextID::Pause_Menu));

  std::array<ButtonUI*, kButtonCount> buttons{};
  for (std::size_t index = 0; index < kEntries.size(); ++index) {
    const Place place = PauseLayout::ColumnButtonPlace(static_cast<int>(index), kButtonWidth);
    buttons[index] = &PauseLayout::MakeIconButton(page, kEntries[index].name, place, skin, kEntries[index].icon,
                                                  Define::UiText(kEntries[index].label));
  }

  auto& menu = page.AddComponent<PauseMenuUI>();
  menu.SetButtons({buttons[0], buttons[1], buttons[2], buttons[3], buttons[4]});
  return menu;
}

}  // namespace App::scripts::UI
