/*
 * Builds the shared pieces of the pause pages and works out how buttons stack in one column.
 * ColumnPageSize and ColumnButtonPlace use the same inset, title room and gap, so a page sized by
 * the one fits the buttons placed by the other. MakePage returns a hidden page for the caller to
 * fill, and MakeIconButton makes the buttons that go into it.
 */
#include "game/ui/pause/PauseLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiSkin.h"

namespace App::scripts::UI::PauseLayout {
namespace {

constexpr float kTitleWidth = 420.0f;
constexpr float kTitleHeight = 84.0f;
constexpr float kIconInset = 24.0f;

}  // namespace

engine::GameObject& MakePage(engine::GameObject& canvas, const std::string& name, engine::Vec2 size, const UiSkin& skin,
                             std::string title) {
  Place pagePlace;
  pagePlace.size = size;
  engine::GameObject& page = UiKit::MakeFrame(canvas, name, pagePlace, skin, "frame_window").gameObject();

  Place titlePlace;
  titlePlace.anchor = {0.5f, 1.0f};
  titlePlace.pivot = engine::Vec2{0.5f, 0.5f};
  titlePlace.size = {kTitleWidth, kTitleHeight};
  // The plate's centre lies on the page's top edge, so 42 of its 84 units hang into the page,
  // within the 48 of kTitleRoom.
  engine::GameObject& plate = UiKit::MakeFrame(page, name + "Title", titlePlace, skin, "frame_plate").gameObject();
  UiKit::MakeText(plate, name + "TitleText", {}, std::move(title), UiStyle::kTextLarge, UiStyle::kPaper,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle)
      .gameObject()
      .GetComponent<engine::RectTransform>()
      ->Stretch();
  page.SetActive(false);
  return page;
}

ButtonUI& MakeIconButton(engine::GameObject& parent, const std::string& name, const Place& place, const UiSkin& skin,
                         std::string_view icon, std::string label, float textSize) {
  // Read before the label is moved into MakeButton, since a moved-from string has no dependable
  // content.
  const bool hasLabel = !label.empty();
  ButtonUI& button = UiKit::MakeButton(parent, name, place, skin, std::move(label), textSize);
  engine::GameObject& object = button.gameObject();

  Place iconPlace;
  if (hasLabel) {
    iconPlace.anchor = {0.0f, 0.5f};
    iconPlace.position = {kIconInset, UiStyle::kArtPixel * 0.5f};
  } else {
    iconPlace.position = {0.0f, UiStyle::kArtPixel * 0.5f};  // above the button's lip
  }
  engine::UiImage& picture = UiKit::MakePicture(object, name + "Icon", iconPlace, skin.Ui(icon));
  if (!hasLabel) return button;

  // The label takes the room right of the icon.
  const float iconRoom = kIconInset + picture.gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x;
  for (engine::GameObject* child : object.children()) {
    if (child->name() != name + "Label") continue;
    auto* rect = child->GetComponent<engine::RectTransform>();
    rect->setAnchoredPosition({iconRoom * 0.5f, UiStyle::kArtPixel * 0.5f});
    // With stretched anchors and an icon 60 wide, iconRoom is 84: the label is 132 narrower than
    // the button and shifted 42 right, which leaves 108 at its left and 24 at its right.
    rect->setSizeDelta({-iconRoom - 2.0f * kIconInset, -2.0f * UiStyle::kArtPixel});
  }
  return button;
}

engine::Vec2 ColumnPageSize(int count, float width) {
  // Five buttons take 5 * 108 + 4 * 24 = 636, which makes the page 804 high. A count of 0 would
  // subtract a gap, so count starts at 1.
  const float buttons = static_cast<float>(count) * kButtonHeight + static_cast<float>(count - 1) * kColumnGap;
  return {width + 2.0f * kPageInset, buttons + 2.0f * kPageInset + kTitleRoom};
}

Place ColumnButtonPlace(int index, float width) {
  Place place;
  place.anchor = {0.5f, 1.0f};
  place.pivot = engine::Vec2{0.5f, 1.0f};
  // Button 0 starts at -108 and button 4 at -636; the latter ends at -744, leaving kPageInset free
  // in an 804 high page.
  place.position = {0.0f, -kPageInset - kTitleRoom - static_cast<float>(index) * (kButtonHeight + kColumnGap)};
  place.size = {width, kButtonHeight};
  return place;
}

}  // namespace App::scripts::UI::PauseLayout
