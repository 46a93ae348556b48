/*
 * Runs one question box that is reused for every question. Both two-button openings go through
 * ShowTwo and the one-button Open has its own path, but each shows the message, closes the buttons
 * it does not need, sets up the others and ends in AnswerWith. AnswerWith picks the button that
 * gets the first highlight and that Update presses on a cancel key. The window keeps no callbacks
 * itself, only weak references to its parts, so Setup has to run before the first opening.
 */
#include "game/ui/message/DialogWindowUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/DestructiveLook.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// The box is 200 x 90 art pixels: room for three wrapped lines of body text
// above a row of buttons.
constexpr engine::Vec2 kBoxSize{1200.0f, 540.0f};
// Two buttons and their gap take 420 + 72 + 420 = 912 of the box's 1200 units.
constexpr engine::Vec2 kButtonSize{420.0f, 120.0f};
constexpr float kButtonRowY = 48.0f;
constexpr float kButtonGap = 72.0f;
constexpr float kMessageInset = 60.0f;
// The message starts 36 units above the buttons' upper edge: 48 + 120 + 36 = 204.
constexpr float kMessageBottom = kButtonRowY + kButtonSize.y + 36.0f;

// Text and action go in before the button opens, so a button that was closed comes up with the new
// question's content.
void SetupButton(ButtonUI& button, engine::UiText& label, std::string text, std::function<void()> action) {
  label.setText(std::move(text));
  button.Setup(std::move(action));
  button.Open();
}

// The x value is the distance of the button's middle from the box's centre line. The button starts
// closed with an empty label; SetupButton fills and opens it.
ButtonUI& MakeDialogButton(engine::GameObject& box, std::string name, float x, const UiSkin& skin) {
  ButtonUI& button =
      UiKit::MakeButton(box, std::move(name), {{0.5f, 0.0f}, {x, kButtonRowY}, kButtonSize, {{0.5f, 0.0f}}}, skin, "",
                        UiStyle::kTextBody);
  button.Close();
  return button;
}

// MakeButton puts the label on the button's only child.
engine::UiText& LabelOf(const ButtonUI& button) {
  // The result is dereferenced directly, so this relies on MakeButton creating a label even for an
  // empty caption.
  return *button.gameObject().GetComponentInChildren<engine::UiText>(true);
}

}  // namespace

// Safe_ is not among the parts. It stays empty until the first question is opened, which is why
// Update tests it.
void DialogWindowUI::Setup(const Parts& parts) {
  Message_ = UiKit::RefTo(parts.message);
  LeftButton_ = UiKit::RefTo(parts.leftButton);
  LeftButtonText_ = UiKit::RefTo(parts.leftButtonText);
  RightButton_ = UiKit::RefTo(parts.rightButton);
  RightButtonText_ = UiKit::RefTo(parts.rightButtonText);
  CenterButton_ = UiKit::RefTo(parts.centerButton);
  CenterButtonText_ = UiKit::RefTo(parts.centerButtonText);
  LeftLook_ = UiKit::RefTo(parts.leftLook);
  RightLook_ = UiKit::RefTo(parts.rightLook);
  Navigation_ = UiKit::RefTo(parts.navigation);
}

// The keys are the dialog's only while it is the topmost window: a console or
// a tutorial over it keeps its own Escape.
void DialogWindowUI::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr || !IsCancelDown(*input) || !engine::InputOwner::KeysBelongTo(&gameObject())) return;
  // Presses the button instead of calling an action, since the actions are handed to the buttons.
  // A safe button that is gone or closed is left alone.
  if (ButtonUI* safe = Safe_.get(); safe != nullptr && safe->IsOpen()) safe->button().Click();
}

// The safe side is simply the other one: with Left destructive, the left button gets the warning
// look, and the right one gets the first highlight and answers the cancel keys.
void DialogWindowUI::Open(std::string text, std::string left, std::function<void()> onLeft, std::string right,
                          std::function<void()> onRight, Side destructive) {
  const Side safe = destructive == Side::Left ? Side::Right : Side::Left;
  ShowTwo(std::move(text), std::move(left), std::move(onLeft), std::move(right), std::move(onRight), safe);
  LeftLook_->SetOn(destructive == Side::Left);
  RightLook_->SetOn(destructive == Side::Right);
}

// For choices where neither answer needs a warning. Both looks are switched off explicitly, as an
// earlier Open may have left one on.
void DialogWindowUI::OpenChoice(std::string text, std::string left, std::function<void()> onLeft, std::string right,
                                std::function<void()> onRight, Side safe) {
  ShowTwo(std::move(text), std::move(left), std::move(onLeft), std::move(right), std::move(onRight), safe);
  LeftLook_->SetOn(false);
  RightLook_->SetOn(false);
}

// Needs Show first and AnswerWith last, when both side buttons are open and can take the
// highlight. Callers set the looks afterwards, so a new two-button opening must do so too.
void DialogWindowUI::ShowTwo(std::string text, std::string left, std::function<void()> onLeft, std::string right,
                             std::function<void()> onRight, Side safe) {
  Show(std::move(text));
  CenterButton_->Close();
  SetupButton(*RightButton_, *RightButtonText_, std::move(right), std::move(onRight));
  SetupButton(*LeftButton_, *LeftButtonText_, std::move(left), std::move(onLeft));
  AnswerWith(safe == Side::Left ? *LeftButton_ : *RightButton_);
}

// The warning looks are not touched: they belong to the side buttons, which are closed here, and
// each two-button opening sets both again.
void DialogWindowUI::Open(std::string text, std::string center, std::function<void()> onCenter) {
  Show(std::move(text));
  LeftButton_->Close();
  RightButton_->Close();
  SetupButton(*CenterButton_, *CenterButtonText_, std::move(center), std::move(onCenter));
  AnswerWith(*CenterButton_);
}

// Sets both in one place so that the first highlight and the cancel keys cannot point at different
// buttons.
void DialogWindowUI::AnswerWith(ButtonUI& safe) {
  Safe_ = UiKit::RefTo(safe);
  Navigation_->setFirst(safe.button());
}

// Only hides the window, without running a callback. The texts, actions and safe button stay until
// the next opening replaces them.
void DialogWindowUI::Close() { gameObject().SetActive(false); }
bool DialogWindowUI::IsOpen() const { return gameObject().activeInHierarchy(); }

// The new message is set before the window is activated, so a hidden window does not come up with
// the previous text.
void DialogWindowUI::Show(std::string text) {
  Message_->setText(std::move(text));
  gameObject().SetActive(true);
}

DialogWindowUI& BuildDialogWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "DialogCanvas", UiStyle::kOrderDialog);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "DialogWindow");
  UiKit::MakeStretched(window, "DialogBackdrop").AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  engine::GameObject& box =
      UiKit::MakeFrame(window, "DialogBox", {{0.5f, 0.5f}, {}, kBoxSize}, skin, "frame_window").gameObject();
  // Fills what is left above the buttons: 1200 - 120 = 1080 wide and 540 - 204 - 60 = 276 high.
  const Place messagePlace{{0.5f, 0.0f},
                           {0.0f, kMessageBottom},
                           {kBoxSize.x - 2.0f * kMessageInset, kBoxSize.y - kMessageBottom - kMessageInset},
                           {{0.5f, 0.0f}}};
  engine::UiText& message =
      UiKit::MakeText(box, "DialogMessageText", messagePlace, "", UiStyle::kTextBody, UiStyle::kPaper,
                      engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  // Half a button plus half the gap, (420 + 72) / 2 = 246. The inner edges then lie 36 units on
  // either side of the centre.
  const float side = (kButtonSize.x + kButtonGap) / 2.0f;
  ButtonUI& left = MakeDialogButton(box, "DialogLeftButton", -side, skin);
  ButtonUI& right = MakeDialogButton(box, "DialogRightButton", side, skin);
  ButtonUI& center = MakeDialogButton(box, "DialogCenterButton", 0.0f, skin);

  // Keys and pad answer it too: the highlight starts on the safe (or only) button.
  auto& navigation = window.AddComponent<engine::UiNavigationGroup>();
  // Nothing beneath takes a key or a click while it asks.
  window.AddComponent<engine::UiOverlay>();
  auto& dialog = window.AddComponent<DialogWindowUI>();
  // Matched by position: each button is followed by its own label, then come the left look and the
  // right look. Swapping two of the same type would compile.
  dialog.Setup({message, left, LabelOf(left), right, LabelOf(right), center, LabelOf(center),
                AddDestructiveLook(left, skin), AddDestructiveLook(right, skin), navigation});
  window.SetActive(false);
  return dialog;
}

}  // namespace App::scripts::UI
