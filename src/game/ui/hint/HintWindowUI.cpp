/*
 * Runs the paged hint window: its layout, its keys and what each page shows. BuildHintWindow
 * creates the objects and leaves them hidden; Setup then takes the pages and an end callback and
 * opens the window. Left and Right move index_, after which ShowPage fills the title, picture and
 * slots, and ShowNumbers the counter. Update turns keys into clicks on the same buttons the
 * pointer uses, except for the digits, which toggle slots directly. Back runs the end callback and
 * hides the window.
 */
#include "game/ui/hint/HintWindowUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/system/TextTable.h"
#include "game/ui/hint/HintUI.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

using GA = Analytics::GoogleAnalyticsManager;

void Report(GA::EventLabel label) {
  // Without an analytics manager the press simply goes unreported.
  if (GA* analytics = GA::I()) {
    analytics->TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Hint, label, GA::DataType::None);
  }
}

void Show(engine::GameObject& object, bool shown) {
  // Update calls this each frame for the keys help, so SetActive is kept to real changes.
  if (object.activeSelf() != shown) object.SetActive(shown);
}

engine::InputDevice DeviceInUse() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // With no input service the texts fall back to the pointer's wording.
  return input != nullptr ? input->lastDevice() : engine::InputDevice::Pointer;
}

// A hint as the player reads it: their name for "{0}", the controls as the device in use calls them.
std::string Written(const std::string& message) {
  std::string named = message;
  // The search goes on behind the inserted name. With "Ann" put in at 0 it resumes at 3, so a name
  // that itself contains "{0}" cannot make the loop run forever.
  for (std::size_t at = named.find("{0}"); at != std::string::npos; at = named.find("{0}", at)) {
    named.replace(at, 3, System::PlayerName::Get());
    at += System::PlayerName::Get().size();
  }
  // The wording is fixed when the page is shown; after a change of device it follows the next time
  // a page is shown.
  return ButtonPrompt::Fill(named, DeviceInUse());
}

std::string Caption(int slot, bool isLastHint) {
  // Slots count from 0, so this is the fourth one. It is captioned as the answer unless the page
  // marks it as one more hint; then it gets number 4 like the others get 1 to 3.
  if (slot == HintWindowUI::kSlotCount - 1 && !isLastHint) return Define::UiText(Define::UiTextID::Hint_Answer);
  std::string caption = Define::UiText(Define::UiTextID::Hint_Caption);
  const std::size_t at = caption.find("{0}");
  if (at != std::string::npos) caption.replace(at, 3, std::to_string(slot + 1));
  return caption;
}

constexpr engine::Vec2 kBoxSize{1560.0f, 960.0f};
constexpr float kInset = 48.0f;
constexpr engine::Vec2 kPictureFrame{340.0f, 340.0f};
constexpr float kPictureBorder = 24.0f;
constexpr engine::Vec2 kArrowSize{110.0f, 220.0f};
// 48 + 110 + 30 + 340 + 30 = 558: inset, left arrow, gap, picture frame, gap. The slot width is
// what remains before the right arrow: 1560 - 558 - 48 - 110 - 30 = 814.
constexpr float kSlotLeft = kInset + kArrowSize.x + 30.0f + kPictureFrame.x + 30.0f;
constexpr engine::Vec2 kSlotSize{kBoxSize.x - kSlotLeft - kInset - kArrowSize.x - 30.0f, 130.0f};
// Slots start 210, 356, 502 and 648 below the box's top. The last ends at 778, and the back button
// begins at 960 - 48 - 100 = 812, so a fifth slot would not fit.
constexpr float kSlotTop = 210.0f;
constexpr float kSlotGap = 16.0f;
constexpr engine::Vec2 kBackSize{360.0f, 100.0f};

// Indexed by slot, so the order here decides which digit turns which hint.
constexpr engine::Key kSlotKeys[HintWindowUI::kSlotCount] = {engine::Key::Num1, engine::Key::Num2, engine::Key::Num3,
                                                             engine::Key::Num4};

}  // namespace

// Has to run before Start, Update and Setup, which use the parts unchecked. The skin is kept
// because ShowPicture looks up sprites long after the window is built.
void HintWindowUI::SetParts(const Parts& parts, const UiSkin& skin) {
  BackButton_ = UiKit::RefTo(parts.backButton);
  LeftButton_ = UiKit::RefTo(parts.leftButton);
  RightButton_ = UiKit::RefTo(parts.rightButton);
  TitleText_ = UiKit::RefTo(parts.titleText);
  HintUIList_ = parts.hintUIList;
  HintFade_ = UiKit::RefTo(parts.hintFade);
  AllHintNumText_ = UiKit::RefTo(parts.allHintNumText);
  CurrentHintNumText_ = UiKit::RefTo(parts.currentHintNumText);
  Image_ = UiKit::RefTo(parts.image);
  ImageWindow_ = UiKit::RefTo(parts.imageWindow);
  KeysHelp_ = UiKit::RefTo(parts.keysHelp);
  Navigation_ = UiKit::RefTo(parts.navigation);
  Skin_ = skin;
}

void HintWindowUI::Start() {
  BackButton_->Setup([this] { Back(); });
  LeftButton_->Setup([this] { Left(); });
  RightButton_->Setup([this] { Right(); });
  // Gives the counter a value from the start: 0 of 0 when no pages have been set yet.
  ShowNumbers();
}

void HintWindowUI::Update() {
  // Done before the ownership test, so the help follows the device even while another window owns
  // the keys.
  Show(KeysHelp_->gameObject(), DeviceInUse() == engine::InputDevice::Keyboard);
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr || !engine::InputOwner::KeysBelongTo(&gameObject())) return;
  if (IsCancelDown(*input)) {
    BackButton_->button().Click();
    // Ends the frame's input here, so a cancel cannot also turn a page or a hint of the closing
    // window.
    return;
  }
  if (input->GetKeyDown(engine::Key::Left) || input->GetButtonDown(engine::GamepadButton::LeftShoulder)) {
    LeftButton_->button().Click();
  } else if (input->GetKeyDown(engine::Key::Right) || input->GetButtonDown(engine::GamepadButton::RightShoulder)) {
    RightButton_->button().Click();
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    HintUI& hint = Slot(slot);
    // Slots that the page leaves unused, and all of them on a locked page, are inactive and ignore
    // their digit.
    if (input->GetKeyDown(kSlotKeys[slot]) && hint.gameObject().activeSelf()) hint.Toggle();
  }
}

void HintWindowUI::Setup(const std::vector<Hint::HintUserData>& hintDataList, std::function<void()> onEnd) {
  gameObject().SetActive(true);
  OnEnd_ = std::move(onEnd);
  HintDataList_ = hintDataList;
  // index_ survives closing, so the window reopens on the page last read. If the new list is
  // shorter it starts over: index 7 with 5 pages becomes 0, and so does any index with an empty
  // list.
  if (index_ >= static_cast<int>(HintDataList_.size())) index_ = 0;
  Navigation_->setFirst(RightButton_->button());
  ShowPage();
  ShowNumbers();
}

// Hides the window without a report and without running the end callback, which stays stored until
// the next Setup replaces it.
void HintWindowUI::ForceClose() { gameObject().SetActive(false); }

// The fade is a sibling of the window, not its child, so it can be shown while the window is
// closed.
void HintWindowUI::SetHindFade(bool isActive) { Show(*HintFade_, isActive); }

bool HintWindowUI::IsOpen() const { return gameObject().activeInHierarchy(); }

void HintWindowUI::Left() {
  Report(GA::EventLabel::Left);
  // Tested after the report, so the press is counted even without pages; the wrap below needs at
  // least one.
  if (HintDataList_.empty()) return;
  // Wraps at the front: with 5 pages, index 0 goes to 4.
  index_ = index_ == 0 ? static_cast<int>(HintDataList_.size()) - 1 : index_ - 1;
  ShowPage();
  ShowNumbers();
}

void HintWindowUI::Right() {
  Report(GA::EventLabel::Right);
  if (HintDataList_.empty()) return;
  // Wraps at the end: with 5 pages, index 4 goes to 0.
  index_ = index_ + 1 == static_cast<int>(HintDataList_.size()) ? 0 : index_ + 1;
  ShowPage();
  ShowNumbers();
}

// The end callback runs before the window hides, so the flow may close it itself.
void HintWindowUI::Back() {
  Report(GA::EventLabel::Close);
  // The callback is taken out of OnEnd_ before it runs, so one Setup leads to at most one call,
  // even if the callback comes back to Back.
  if (std::function<void()> onEnd = std::exchange(OnEnd_, nullptr)) onEnd();
  gameObject().SetActive(false);
}

bool HintWindowUI::IsViewable(const Hint::HintUserData& page) {
  if (page.FlagList.empty()) return true;
  // One raised flag is enough. Without a flag manager a page that names flags stays locked.
  const System::FlagManager* flags = System::FlagManager::I();
  return flags != nullptr && std::any_of(page.FlagList.begin(), page.FlagList.end(),
                                         [flags](Define::Flag flag) { return flags->IsFlag(flag); });
}

void HintWindowUI::ShowPage() {
  const Hint::HintUserData* page = HintDataList_.empty() ? nullptr : &HintDataList_[static_cast<std::size_t>(index_)];
  // A locked page is not skipped: it keeps its number and shows only the locked title. An empty
  // list looks the same. The picture and the slots must be hidden here, as they may still hold the
  // page before.
  if (page == nullptr || !IsViewable(*page)) {
    TitleText_->setText(Define::UiText(Define::UiTextID::Hint_Locked));
    Show(*ImageWindow_, false);
    for (HintUI* hint : HintUIList_) Show(hint->gameObject(), false);
    return;
  }
  TitleText_->setText(page->HintProblem);
  ShowPicture(page->Image_ ? &*page->Image_ : nullptr);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    HintUI& hint = Slot(slot);
    // A page with two messages hides the third and fourth slots; messages past the fourth are not
    // read.
    if (slot >= static_cast<int>(page->HintMessages.size())) {
      Show(hint.gameObject(), false);
      continue;
    }
    // Set up as covered each time, so a hint uncovered earlier is covered again when the player
    // returns to its page.
    hint.Setup(true, Written(page->HintMessages[static_cast<std::size_t>(slot)]), Caption(slot, page->IsLastHint));
    Show(hint.gameObject(), true);
  }
}

// The picture at the largest whole number of art pixels that fits its frame, on the world's pixel grid.
void HintWindowUI::ShowPicture(const Hint::HintPicture* picture) {
  Show(*ImageWindow_, picture != nullptr);
  if (picture == nullptr) return;
  const engine::Sprite sprite = Skin_.Sprite(picture->atlas, picture->frame);
  Image_->setSprite(sprite);
  const engine::AtlasFrame* frame = sprite.info();
  // A sprite without frame data has no size to work from, so the rectangle keeps the size it had.
  if (frame == nullptr) return;
  // The border is taken off both sides: 340 - 48 = 292 each way.
  const engine::Vec2 room = kPictureFrame - engine::Vec2{2.0f * kPictureBorder, 2.0f * kPictureBorder};
  const float pixels = std::max(static_cast<float>(frame->rect.w), static_cast<float>(frame->rect.h));
  // With an art pixel of 6 units, a 16x24 frame needs 144 for its longer side; 292 / 144 is
  // rounded down to 2, so it is drawn at 192x288. The floor keeps the pixels even, and the lower
  // bound of 1 stops a large frame from shrinking to nothing.
  const float scale = std::max(1.0f, std::floor(std::min(room.x, room.y) / (pixels * UiStyle::kArtPixel)));
  const float pixel = scale * UiStyle::kArtPixel;
  Image_->gameObject().GetComponent<engine::RectTransform>()->setSizeDelta(
      {static_cast<float>(frame->rect.w) * pixel, static_cast<float>(frame->rect.h) * pixel});
}

void HintWindowUI::ShowNumbers() {
  AllHintNumText_->setText(std::to_string(HintDataList_.size()));
  // index_ counts from 0 and the player from 1; an empty list reads 0 of 0.
  CurrentHintNumText_->setText(std::to_string(HintDataList_.empty() ? 0 : index_ + 1));
}

namespace {

// Both faces are centred in one row at the same size, since HintUI shows only one at a time. The
// navigation group is passed along so the slot can move the highlight as it turns.
HintUI& MakeSlot(engine::GameObject& box, int slot, const UiSkin& skin, engine::UiNavigationGroup& navigation) {
  const std::string number = std::to_string(slot + 1);
  const float top = kSlotTop + static_cast<float>(slot) * (kSlotSize.y + kSlotGap);
  engine::GameObject& row =
      UiKit::MakeElement(box, "HintSlot" + number, {{0.0f, 1.0f}, {kSlotLeft, -top}, kSlotSize, {{0.0f, 1.0f}}});
  ButtonUI& lock =
      UiKit::MakeButton(row, "HintLockButton" + number, {{0.5f, 0.5f}, {}, kSlotSize}, skin, "", UiStyle::kTextLarge);
  // The paper face is put together from a frame, a Button and a ButtonUI, with a wrapped,
  // left-aligned text of its own for the long hint.
  engine::UiImage& paper =
      UiKit::MakeFrame(row, "HintTextButton" + number, {{0.5f, 0.5f}, {}, kSlotSize}, skin, "frame_paper");
  auto& pressed = paper.gameObject().AddComponent<engine::Button>();
  pressed.setTargetGraphic(&paper);
  ButtonUI& shown = paper.gameObject().AddComponent<ButtonUI>();
  engine::UiText& text = UiKit::MakeText(paper.gameObject(), "HintText" + number, {}, "", UiStyle::kTextBody,
                                         UiStyle::kInk, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  text.gameObject().GetComponent<engine::RectTransform>()->Stretch(UiStyle::kArtPixel * 5.0f);
  text.setWrap(true);
  // The cover's caption is the label MakeButton put inside it. It is dereferenced unchecked, so
  // the button needs that text child even though its label is empty here.
  engine::UiText& caption = *lock.gameObject().GetComponentInChildren<engine::UiText>();
  caption.setColor(UiStyle::kInk);
  auto& hint = row.AddComponent<HintUI>();
  hint.SetParts({lock, shown, text, caption, navigation});
  return hint;
}

}  // namespace

HintWindowUI& BuildHintWindow(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "HintCanvas", UiStyle::kOrderHint);
  // Made before the window and beside it on the canvas, so each can be hidden alone.
  engine::GameObject& fade = UiKit::MakeStretched(canvas, "HintFade");
  // It only dims: the question and the ad's own windows over it take the presses.
  auto& dim = fade.AddComponent<engine::UiImage>();
  dim.setColor(UiStyle::kBackdrop);
  dim.setRaycastTarget(false);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "HintWindow");
  // The open window takes every press meant for the game behind it.
  window.AddComponent<engine::UiImage>().setColor(UiStyle::kInk.WithAlpha(0.0f));
  engine::GameObject& box =
      UiKit::MakeFrame(window, "HintBox", {{0.5f, 0.5f}, {}, kBoxSize}, skin, "frame_window").gameObject();

  // 1560 - 640 = 920 wide and centred, which leaves 320 on each side; the page counter takes up
  // 308 on the right.
  engine::UiText& title = UiKit::MakeText(
      box, "HintTitleText", {{0.5f, 1.0f}, {0.0f, -kInset}, {kBoxSize.x - 640.0f, 130.0f}, {{0.5f, 1.0f}}}, "",
      UiStyle::kTextLarge, UiStyle::kYellow, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The title is built empty and this line first appears on a locked page, so it is warmed at the
  // title's size.
  UiKit::WarmText(Define::ToText(Define::UiTextID::Hint_Locked), UiStyle::kTextLarge);
  const engine::Vec2 numberSize{110.0f, 60.0f};
  // The counter is laid out from the right edge: the total from 48 to 158, the slash to 198, the
  // current page to 308. The page is right-aligned and the total left-aligned, so both numbers
  // stay close to the slash whatever their length.
  engine::UiText& current = UiKit::MakeText(
      box, "HintCurrentNumText", {{1.0f, 1.0f}, {-kInset - 150.0f, -kInset}, numberSize, {{1.0f, 1.0f}}}, "",
      UiStyle::kTextBody, UiStyle::kPaper, engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  UiKit::MakeText(box, "HintNumSlash", {{1.0f, 1.0f}, {-kInset - 110.0f, -kInset}, {40.0f, 60.0f}, {{1.0f, 1.0f}}}, "/",
                  UiStyle::kTextBody, UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  engine::UiText& all = UiKit::MakeText(
      box, "HintAllNumText", {{1.0f, 1.0f}, {-kInset, -kInset}, numberSize, {{1.0f, 1.0f}}}, "", UiStyle::kTextBody,
      UiStyle::kPaper, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);

  const float pictureLeft = kInset + kArrowSize.x + 30.0f;
  engine::GameObject& pictureWindow =
      UiKit::MakeFrame(box, "HintImageWindow", {{0.0f, 1.0f}, {pictureLeft, -kSlotTop}, kPictureFrame, {{0.0f, 1.0f}}},
                       skin, "frame_plate")
          .gameObject();
  // Starts without a sprite or a size; ShowPicture sets both for a page that has a picture.
  engine::UiImage& picture = UiKit::MakePicture(pictureWindow, "HintImage", {{0.5f, 0.5f}, {}, {}}, engine::Sprite{});

  ButtonUI& left = UiKit::MakeButton(box, "HintLeftButton", {{0.0f, 0.5f}, {kInset, 0.0f}, kArrowSize, {{0.0f, 0.5f}}},
                                     skin, "<", UiStyle::kTextTitle);
  ButtonUI& right =
      UiKit::MakeButton(box, "HintRightButton", {{1.0f, 0.5f}, {-kInset, 0.0f}, kArrowSize, {{1.0f, 0.5f}}}, skin, ">",
                        UiStyle::kTextTitle);
  ButtonUI& back = UiKit::MakeButton(box, "HintBackButton", {{0.5f, 0.0f}, {0.0f, kInset}, kBackSize, {{0.5f, 0.0f}}},
                                     skin, Define::UiText(Define::UiTextID::Hint_Close));
  // Filled once with the keyboard's names, which is enough because Update shows it only while the
  // keyboard is in use. It ends at 48 + 540 = 588, just short of the back button at 600.
  engine::UiText& keysHelp = UiKit::MakeText(
      box, "HintKeysHelp", {{0.0f, 0.0f}, {kInset, kInset - 12.0f}, {540.0f, kBackSize.y + 24.0f}, {{0.0f, 0.0f}}},
      ButtonPrompt::Fill(Define::ToText(Define::UiTextID::Hint_KeysHelp), engine::InputDevice::Keyboard),
      UiStyle::kTextSmall, UiStyle::kSand, engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  keysHelp.setWrap(true);

  // Needed before the slots, which each keep a reference to it.
  auto& navigation = window.AddComponent<engine::UiNavigationGroup>();
  // The arrows page and the digits uncover: the keyboard works the window itself.
  navigation.setKeyboard(false);
  std::array<HintUI*, HintWindowUI::kSlotCount> slots{};
  for (int slot = 0; slot < HintWindowUI::kSlotCount; ++slot) {
    slots[static_cast<std::size_t>(slot)] = &MakeSlot(box, slot, skin, navigation);
  }
  window.AddComponent<engine::UiOverlay>();
  auto& hints = window.AddComponent<HintWindowUI>();
  // Filled by position: the three buttons share a type, and so do the total and the current
  // number, so a swap would compile and go wrong only on screen.
  hints.SetParts({back, left, right, title, slots, fade, all, current, picture, pictureWindow, keysHelp, navigation},
                 skin);
  // Setup opens the window and SetHindFade the fade, each on its own.
  window.SetActive(false);
  fade.SetActive(false);
  return hints;
}

}  // namespace App::scripts::UI
