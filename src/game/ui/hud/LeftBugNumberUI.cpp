#include "game/ui/hud/LeftBugNumberUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// 74 x 22 art pixels: the bug icon and room for a two-digit count.
constexpr engine::Vec2 kPlateSize{444.0f, 132.0f};
// In the top-left corner, above the left menu's column: the player stands in
// the middle of the view and what they walk to or face lies around them, so
// the corner is the one place of the view a counter hides nothing there.
constexpr engine::Vec2 kCorner{24.0f, -24.0f};
constexpr float kIconX = 36.0f;
constexpr float kTextX = 144.0f;

std::string LabelFor(int num) {
  return Define::UiText(Define::UiTextID::Hud_LeftBug) + std::to_string(std::max(num, 0));
}

}  // namespace

void LeftBugNumberUI::Setup(engine::UiText& leftBugNumberText) { LeftBugNumberText_ = UiKit::RefTo(leftBugNumberText); }

void LeftBugNumberUI::Open() { gameObject().SetActive(true); }
void LeftBugNumberUI::Close() { gameObject().SetActive(false); }

void LeftBugNumberUI::SetLeftNumber(int num) { LeftBugNumberText_->setText(LabelFor(num)); }

LeftBugNumberUI& BuildLeftBugNumber(engine::GameObject& hud, const UiSkin& skin) {
  engine::GameObject& plate =
      UiKit::MakeFrame(hud, "LeftBugNumber", {{0.0f, 1.0f}, kCorner, kPlateSize}, skin, "frame_plate").gameObject();
  plate.GetComponent<engine::UiImage>()->setRaycastTarget(false);
  UiKit::MakePicture(plate, "LeftBugNumberIcon", {{0.0f, 0.5f}, {kIconX, 0.0f}, {}, {{0.0f, 0.5f}}},
                     skin.Ui("icon_bug"));
  // Every count the world can show is warmed with the label.
  UiKit::WarmText("0123456789", UiStyle::kTextLarge);
  engine::UiText& text = UiKit::MakeText(
      plate, "LeftBugNumberText",
      {{0.0f, 0.5f}, {kTextX, 0.0f}, {kPlateSize.x - kTextX - 24.0f, kPlateSize.y - 24.0f}, {{0.0f, 0.5f}}},
      LabelFor(0), UiStyle::kTextLarge, UiStyle::kPaper, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  auto& counter = plate.AddComponent<LeftBugNumberUI>();
  counter.Setup(text);
  plate.SetActive(false);
  return counter;
}

}  // namespace App::scripts::UI
