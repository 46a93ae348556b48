/*
 * Builds the title's main window and arranges its buttons. BuildTitleWindow makes the canvas, the
 * game's name, three menu buttons, the maker's button, the version plate and the mask, and hands
 * the parts later calls need to the component. Setup then decides whether the continue button
 * shows, closes the gap if it does not, and connects the callbacks. The window is built hidden,
 * and Open and Close switch its whole canvas.
 */
#include "game/ui/title/TitleWindowUI.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/title/CorvaneButton.h"

namespace App::scripts::UI {
namespace {

constexpr engine::Vec2 kButtonSize{480.0f, 108.0f};
// The first button's centre below the screen's middle, and the step to the next.
constexpr float kFirstButtonY = -96.0f;
// Larger than the button's height of 108, which leaves a gap of 30 between neighbours.
constexpr float kButtonStep = 138.0f;
constexpr int kNameScale = 2;

// Slots count downwards from 0: their centres lie at y -96, -234 and -372.
Place ButtonPlace(int slot) {
  Place place;
  place.position = {0.0f, kFirstButtonY - kButtonStep * static_cast<float>(slot)};
  place.size = kButtonSize;
  return place;
}

// Changes the position alone; the size stays as ButtonPlace gave it when the button was built.
void MoveToSlot(ButtonUI& button, int slot) {
  button.gameObject().GetComponent<engine::RectTransform>()->setAnchoredPosition(ButtonPlace(slot).position);
}

// Made apart from the menu buttons because it shows a picture instead of a label. Its action is
// fixed here, so it is not among the window's parts and Setup does not touch it.
ButtonUI& MakeCorvaneButton(engine::GameObject& window, const UiSkin& skin) {
  Place place;
  place.anchor = {0.0f, 0.0f};
  place.position = {36.0f, 36.0f};
  place.size = {336.0f, 108.0f};
  engine::UiImage& frame = UiKit::MakeFrame(window, "CorvaneButton", place, skin, "frame_plate");
  engine::GameObject& object = frame.gameObject();
  UiKit::MakePicture(object, "CorvaneButtonName", {}, skin.Ui("corvane_name"), 1);
  auto& button = object.AddComponent<engine::Button>();
  button.setTargetGraphic(&frame);
  auto& corvane = object.AddComponent<CorvaneButton>();
  auto& wrapper = object.AddComponent<ButtonUI>();
  // Capturing by reference works because the button and its callback's owner sit on the same
  // object.
  wrapper.Setup([&corvane] { corvane.OpenCorvane(); });
  return wrapper;
}

}  // namespace

// Must run before Setup and SetActiveMask, which use these references without testing them.
void TitleWindowUI::SetParts(const Parts& parts) {
  StartButton_ = UiKit::RefTo(parts.startButton);
  ContinueButton_ = UiKit::RefTo(parts.continueButton);
  MenuButton_ = UiKit::RefTo(parts.menuButton);
  MenuMask_ = UiKit::RefTo(parts.menuMask);
  VersionText_ = UiKit::RefTo(parts.versionText);
}

// Gives each visible button the next free slot. On a first run, start takes slot 0 and the menu
// slot 1, at y -234; otherwise continue takes slot 1 and the menu moves down to slot 2, at y -372.
void TitleWindowUI::Setup(bool isFirst, std::function<void()> onStart, std::function<void()> onCointinue,
                          std::function<void()> onMenu) {
  int slot = 0;
  MoveToSlot(*StartButton_, slot++);
  if (isFirst) {
    ContinueButton_->Close();
  } else {
    // Opened explicitly, since an earlier Setup with isFirst may have closed it.
    ContinueButton_->Open();
    MoveToSlot(*ContinueButton_, slot++);
  }
  MoveToSlot(*MenuButton_, slot);
  StartButton_->Setup(std::move(onStart));
  // Set even while the button is closed, so its callback is never one left from an earlier Setup.
  ContinueButton_->Setup(std::move(onCointinue));
  MenuButton_->Setup(std::move(onMenu));
}

// The image's object is switched, not its colour, so the mask takes presses only while active.
void TitleWindowUI::SetActiveMask(bool isActive) { MenuMask_->gameObject().SetActive(isActive); }

void TitleWindowUI::Open() { gameObject().SetActive(true); }

void TitleWindowUI::Close() { gameObject().SetActive(false); }

bool TitleWindowUI::IsOpen() const { return gameObject().activeSelf(); }

TitleWindowUI& BuildTitleWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "TitleWindow", UiStyle::kOrderWindows);
  Place namePlace;
  namePlace.position = {0.0f, 252.0f};
  UiKit::MakePicture(canvas, "TitleName", namePlace, skin.Ui("title_name"), kNameScale);

  // The places given here are for all three buttons showing; Setup moves them again once it knows
  // whether continue is shown.
  ButtonUI& start = UiKit::MakeButton(canvas, "TitleStartButton", ButtonPlace(0), skin,
                                      Define::UiText(Define::UiTextID::Title_StartButton));
  ButtonUI& cont = UiKit::MakeButton(canvas, "TitleContinueButton", ButtonPlace(1), skin,
                                     Define::UiText(Define::UiTextID::Title_ContinueButton));
  ButtonUI& menu = UiKit::MakeButton(canvas, "TitleMenuButton", ButtonPlace(2), skin,
                                     Define::UiText(Define::UiTextID::Title_MenuButton));
  MakeCorvaneButton(canvas, skin);

  // The version on a small dark plate, readable over the flowers.
  Place platePlace;
  // Anchored to the lower right corner, mirroring the maker's button with the same margin of 36.
  platePlace.anchor = {1.0f, 0.0f};
  platePlace.position = {-36.0f, 36.0f};
  platePlace.size = {288.0f, 72.0f};
  engine::GameObject& plate =
      UiKit::MakeFrame(canvas, "TitleVersionPlate", platePlace, skin, "frame_window").gameObject();
  engine::UiText& version = UiKit::MakeText(plate, "TitleVersionText", {{0.5f, 0.5f}, {}, {252.0f, 48.0f}},
                                            "ver 0.00.00", UiStyle::kTextSmall, UiStyle::kPaper,
                                            engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Takes the presses meant for the buttons under it while the settings page is open.
  engine::GameObject& mask = UiKit::MakeStretched(canvas, "TitleMenuMask");
  auto& maskImage = mask.AddComponent<engine::UiImage>();
  // Alpha 0 keeps the mask invisible even while it is active.
  maskImage.setColor({0.0f, 0.0f, 0.0f, 0.0f});
  mask.SetActive(false);

  // Navigation begins at start, the one button that holds slot 0 in both layouts.
  canvas.AddComponent<engine::UiNavigationGroup>().setFirst(start.button());
  canvas.AddComponent<engine::UiOverlay>();
  auto& window = canvas.AddComponent<TitleWindowUI>();
  // Matched to Parts by position. The first three have the same type, so swapping them would still
  // compile but mix up the buttons.
  window.SetParts({start, cont, menu, maskImage, version});
  canvas.SetActive(false);
  return window;
}

}  // namespace App::scripts::UI
