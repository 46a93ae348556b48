/*
 * Assembles the left column of the HUD from three captioned icon buttons, taking each one's object
 * name, icon and caption from a small constant entry and its height from a row number. The command
 * button also gets a highlight frame as a child, whose opacity a WhiteMask blinks. Once the parts
 * exist, a LeftMenuUI on the menu object receives them and is closed at once, so the caller gets a
 * hidden menu whose buttons still need their actions.
 */
#include "game/ui/hud/LeftMenuBuilder.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/UiImage.h"
#include "game/system/TextTable.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/kit/WhiteMask.h"

namespace App::scripts::UI {
namespace {

// Buttons of 30 x 32 art pixels: a 16-pixel icon over a one-line caption.
constexpr engine::Vec2 kButtonSize{180.0f, 192.0f};
constexpr float kLeftMargin = 24.0f;
constexpr float kFirstButtonY = 228.0f;
// From one row's top to the next: a button of 192 plus a gap of 24 makes 216.
constexpr float kButtonStep = kButtonSize.y + 24.0f;
constexpr float kIconTop = 18.0f;
constexpr float kCaptionBottom = 18.0f;
constexpr float kCaptionHeight = 42.0f;

struct Entry {
  std::string_view name;
  std::string_view icon;
  Define::UiTextID caption;
};
constexpr Entry kHint{"LeftMenuHintButton", "icon_hint", Define::UiTextID::Hud_Hint};
constexpr Entry kCommand{"LeftMenuCommandButton", "icon_command", Define::UiTextID::Hud_Command};
constexpr Entry kMemo{"LeftMenuMemoButton", "icon_memo", Define::UiTextID::Hud_Memo};

ButtonUI& MakeIconButton(engine::GameObject& menu, const Entry& entry, int row, const UiSkin& skin) {
  // The anchor is the top left corner and y grows upwards, so rows go down as negative offsets:
  // rows 0, 1 and 2 sit at -228, -444 and -660.
  const float y = -(kFirstButtonY + static_cast<float>(row) * kButtonStep);
  engine::UiImage& frame = UiKit::MakeFrame(menu, std::string(entry.name),
                                            {{0.0f, 1.0f}, {kLeftMargin, y}, kButtonSize}, skin, "frame_button");
  engine::GameObject& object = frame.gameObject();
  UiKit::MakePicture(object, std::string(entry.name) + "Icon", {{0.5f, 1.0f}, {0.0f, -kIconTop}, {}, {{0.5f, 1.0f}}},
                     skin.Ui(entry.icon));
  UiKit::MakeText(object, std::string(entry.name) + "Label",
                  {{0.5f, 0.0f}, {0.0f, kCaptionBottom}, {kButtonSize.x, kCaptionHeight}, {{0.5f, 0.0f}}},
                  Define::UiText(entry.caption), UiStyle::kTextSmall, UiStyle::kInk, engine::HorizontalAlign::Center,
                  engine::VerticalAlign::Middle);
  object.AddComponent<engine::Button>().setTargetGraphic(&frame);
  return object.AddComponent<ButtonUI>();
}

BlinkCurve CommandBlink() { return BlinkCurve{{{0.0f, 0.0f}, {0.5f, kCommandBlinkPeak}, {1.0f, 0.0f}}}; }

}  // namespace

LeftMenuUI& BuildLeftMenu(engine::GameObject& hud, const UiSkin& skin) {
  engine::GameObject& menu = UiKit::MakeStretched(hud, "LeftMenu");
  ButtonUI& hint = MakeIconButton(menu, kHint, 0, skin);
  ButtonUI& command = MakeIconButton(menu, kCommand, 1, skin);
  ButtonUI& memo = MakeIconButton(menu, kMemo, 2, skin);

  engine::UiImage& highlight = UiKit::MakeFrame(command.gameObject(), "LeftMenuCommandWhiteMask",
                                                {{0.5f, 0.5f}, {}, kButtonSize}, skin, "frame_highlight");
  // The highlight covers the whole command button, so it must let the pointer through or it would
  // take the presses meant for the button.
  highlight.setRaycastTarget(false);
  highlight.setAlpha(0.0f);
  auto& mask = highlight.gameObject().AddComponent<WhiteMask>();
  mask.Setup(highlight, CommandBlink(), kCommandBlinkPeriod);

  auto& leftMenu = menu.AddComponent<LeftMenuUI>();
  leftMenu.Setup(hint, command, memo, mask);
  // This has to follow Setup, because Close works through the references stored there and passes
  // over empty ones.
  leftMenu.Close();
  return leftMenu;
}

}  // namespace App::scripts::UI
