/*
 * Asks a yes or no question and lets the cancel keys answer no. BuildPauseToTitle lays out the
 * page and gives it its own hold on the keys; SetAction then supplies what the two answers do, and
 * PauseUIManager calls it on entering the question. Update turns a cancel key into a click on the
 * no button, so key and pointer run the same callback.
 */
#include "game/ui/pause/PauseToTitleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/DestructiveLook.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/pause/PauseLayout.h"

namespace App::scripts::UI {
namespace {

constexpr float kPageWidth = 960.0f;
constexpr float kPageHeight = 420.0f;
constexpr float kButtonWidth = 300.0f;
// Two buttons 300 wide, centred 180 from the middle, leave 60 between them.
constexpr float kButtonApart = 180.0f;  // from the middle to each button's centre

}  // namespace

void PauseToTitleUI::SetButtons(ButtonUI& yes, ButtonUI& no) {
  yesButton_ = UiKit::RefTo(yes);
  noButton_ = UiKit::RefTo(no);
}

void PauseToTitleUI::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // A cancel press counts only while this page has the keys, so it is not answered here when
  // another overlay holds them.
  if (input == nullptr || !IsCancelDown(*input) || !engine::InputOwner::KeysBelongTo(&gameObject())) return;
  if (ButtonUI* no = noButton_.get()) no->button().Click();
}

// If a button is gone, its callback is dropped and the other is still set.
void PauseToTitleUI::SetAction(std::function<void()> onYes, std::function<void()> onNo) {
  if (ButtonUI* yes = yesButton_.get()) yes->Setup(std::move(onYes));
  if (ButtonUI* no = noButton_.get()) no->Setup(std::move(onNo));
}

void PauseToTitleUI::Open() { gameObject().SetActive(true); }
void PauseToTitleUI::Close() { gameObject().SetActive(false); }
bool PauseToTitleUI::IsOpen() const { return gameObject().activeInHierarchy(); }

PauseToTitleUI& BuildPauseToTitle(engine::GameObject& canvas, const UiSkin& skin) {
  engine::GameObject& page = PauseLayout::MakePage(canvas, "PauseToTitle", {kPageWidth, kPageHeight}, skin,
                                                   Define::UiText(Define::UiTextID::Pause_ToTitle));

  Place messagePlace;
  messagePlace.anchor = {0.5f, 1.0f};
  messagePlace.pivot = engine::Vec2{0.5f, 1.0f};
  messagePlace.position = {0.0f, -PauseLayout::kPageInset - PauseLayout::kTitleRoom};
  // The message spans 108 to 204 below the top edge and the buttons begin at 420 - 60 - 108 = 252,
  // so 48 stay free between them.
  messagePlace.size = {kPageWidth - 2.0f * PauseLayout::kPageInset, 96.0f};
  UiKit::MakeText(page, "PauseToTitleMessage", messagePlace, Define::UiText(Define::UiTextID::Pause_ToTitleQuestion),
                  UiStyle::kTextLarge, UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  Place buttonPlace;
  buttonPlace.anchor = {0.5f, 0.0f};
  buttonPlace.pivot = engine::Vec2{0.5f, 0.0f};
  buttonPlace.size = {kButtonWidth, PauseLayout::kButtonHeight};
  buttonPlace.position = {-kButtonApart, PauseLayout::kPageInset};
  ButtonUI& yes = UiKit::MakeButton(page, "PauseToTitleYesButton", buttonPlace, skin,
                                    Define::UiText(Define::UiTextID::Answer_Yes), UiStyle::kTextLarge);
  buttonPlace.position.x = kButtonApart;
  ButtonUI& no = UiKit::MakeButton(page, "PauseToTitleNoButton", buttonPlace, skin,
                                   Define::UiText(Define::UiTextID::Answer_No), UiStyle::kTextLarge);

  AddDestructiveLook(yes, skin).SetOn(true);
  page.AddComponent<engine::UiNavigationGroup>().setFirst(no.button());
  // The KeysBelongTo test in Update relies on this overlay: it gives the keys to this page instead
  // of the pause veil, so PressBackByKey does not act on the same press.
  page.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::Pointer);

  auto& toTitle = page.AddComponent<PauseToTitleUI>();
  toTitle.SetButtons(yes, no);
  return toTitle;
}

}  // namespace App::scripts::UI
