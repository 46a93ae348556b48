/*
 * Runs a window that shows one held sheet at a time out of a row of slots. Attach stores weak
 * references to the parts and has to run before Start or Open, which use the buttons unchecked.
 * Open takes in which slots are held and puts the first on display; after that the arrows and the
 * icons change Index_ and end in ShowItem. Keys click the on-screen buttons, so both share one set
 * of handlers. Leaving runs the callback given to Open, then hides the window.
 */
#include "game/ui/item/ItemWindowUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ui/item/ItemIconUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/UiKit.h"

namespace {

using App::scripts::Analytics::GoogleAnalyticsManager;
using engine::GamepadButton;
using engine::Key;
using Label = GoogleAnalyticsManager::EventLabel;

// Without an analytics manager nothing is sent and the window works on.
void Report(Label label, int value) {
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Button, GoogleAnalyticsManager::EventAction::Game_Item,
                          label, value);
  }
}

// Closing passes a DataType where the other reports pass a slot number.
void ReportClose() {
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Button, GoogleAnalyticsManager::EventAction::Game_Item,
                          Label::Close, GoogleAnalyticsManager::DataType::PositionAndLeftBug);
  }
}

bool Shifted(const engine::Input& input) { return input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift); }

bool BackDown(const engine::Input& input) {
  // Tab counts as back only while a Shift key is held; ForwardDown asks for the opposite, so one
  // Tab press cannot match both.
  return input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::A) || input.GetButtonDown(GamepadButton::DPadLeft) ||
         input.GetButtonDown(GamepadButton::LeftShoulder) || (input.GetKeyDown(Key::Tab) && Shifted(input));
}

bool ForwardDown(const engine::Input& input) {
  return input.GetKeyDown(Key::Right) || input.GetKeyDown(Key::D) || input.GetButtonDown(GamepadButton::DPadRight) ||
         input.GetButtonDown(GamepadButton::RightShoulder) || (input.GetKeyDown(Key::Tab) && !Shifted(input));
}

// The item key that opened the window closes it again, as the cancel keys do.
bool LeaveDown(const engine::Input& input) {
  return App::scripts::UI::IsCancelDown(input) || input.GetKeyDown(Key::Q) || input.GetButtonDown(GamepadButton::Y);
}

// A key does what a press of the button on screen does, its sound included.
void Press(const engine::WeakRef<App::scripts::UI::ButtonUI>& button) {
  if (button) button->button().Click();
}

}  // namespace

void ItemWindowUI::Attach(const Parts& parts) {
  namespace UiKit = App::scripts::UI::UiKit;
  BackButton_ = UiKit::RefTo(*parts.back);
  LeftButton_ = UiKit::RefTo(*parts.left);
  RightButton_ = UiKit::RefTo(*parts.right);
  IconList_.clear();
  for (App::scripts::UI::ItemIconUI* icon : parts.icons) IconList_.push_back(UiKit::RefTo(*icon));
  ItemList_.clear();
  for (engine::GameObject* item : parts.items) ItemList_.emplace_back(item, item->lifeWatch());
  Empty_ = engine::WeakRef<engine::GameObject>(parts.empty, parts.empty->lifeWatch());
}

void ItemWindowUI::Start() {
  LeftButton_->Setup([this] { StepBackward(); });
  RightButton_->Setup([this] { StepForward(true); });
}

void ItemWindowUI::Update() {
  if (engine::InputOwner::KeysBelongTo(&gameObject())) ReadKeys();
}

void ItemWindowUI::ReadKeys() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr) return;
  // The chain acts on one press per call, and leaving wins: with Escape and Right down together
  // the window closes without stepping.
  if (LeaveDown(*input)) {
    Press(BackButton_);
  } else if (BackDown(*input)) {
    Press(LeftButton_);
  } else if (ForwardDown(*input)) {
    Press(RightButton_);
  }
}

void ItemWindowUI::Open(std::function<void()> onEnd, Arg arg) {
  gameObject().SetActive(true);
  HaveItemList_ = std::move(arg.HaveItemList);
  // A short list is padded with empty slots and a long one is cut, so an index into IconList_ is
  // also valid in HaveItemList_.
  HaveItemList_.resize(IconList_.size(), false);
  OnEnd_ = std::move(onEnd);
  BackButton_->Setup([this] { Back(); });
  for (std::size_t index = 0; index < IconList_.size(); ++index) {
    App::scripts::UI::ItemIconUI* icon = IconList_[index].get();
    if (icon == nullptr) continue;
    icon->SetItem(HaveItemList_[index]);
    icon->SetButton(static_cast<int>(index), [this](int tapped) { OnIcon(tapped); });
  }
  for (const auto& icon : IconList_) {
    if (icon) icon->SetFrame(false);
  }
  for (const auto& item : ItemList_) {
    if (item) item->SetActive(false);
  }
  // Starting at -1 makes the forward step below try slot 0 first.
  Index_ = -1;
  const bool none = std::none_of(HaveItemList_.begin(), HaveItemList_.end(), [](bool held) { return held; });
  if (engine::GameObject* empty = Empty_.get()) empty->SetActive(none);
  // Passing false keeps this first step out of the analytics. With nothing held it returns early
  // and Index_ stays -1.
  StepForward(false);
}

bool ItemWindowUI::IsOpen() const { return gameObject().activeSelf(); }

void ItemWindowUI::Back() {
  ReportClose();
  // The copy keeps the running callback alive even if OnEnd_ is replaced during the call.
  const std::function<void()> onEnd = OnEnd_;
  if (onEnd) onEnd();
  gameObject().SetActive(false);
}

// Walks the slots as a ring. With 11 slots, a step of -1 from slot 0 gives (-1 % 11 + 11) % 11 =
// 10; the count is added because % keeps the minus sign. The slot on display is tried last, so a
// lone held sheet finds itself again. With no slots the loop body is skipped, and with it the
// division by zero.
int ItemWindowUI::NextHeld(int step) const {
  const int count = static_cast<int>(IconList_.size());
  int index = Index_;
  for (int tried = 0; tried < count; ++tried) {
    index = ((index + step) % count + count) % count;
    if (HaveItemList_[static_cast<std::size_t>(index)]) return index;
  }
  return -1;
}

void ItemWindowUI::StepForward(bool report) {
  const int next = NextHeld(1);
  if (next < 0) return;
  Index_ = next;
  if (report) Report(Label::Right, Index_);
  ShowItem(Index_);
}

void ItemWindowUI::StepBackward() {
  const int next = NextHeld(-1);
  if (next < 0) return;
  Index_ = next;
  ShowItem(Index_);
  Report(Label::Left, Index_);
}

void ItemWindowUI::OnIcon(int index) {
  // Taps on empty slots are dropped here, before they are reported or move Index_.
  if (index < 0 || index >= static_cast<int>(HaveItemList_.size()) || !HaveItemList_[static_cast<std::size_t>(index)])
    return;
  Report(Label::Tap, index);
  Index_ = index;
  ShowItem(index);
}

void ItemWindowUI::ShowItem(int index) {
  // Everything is switched off first, so at most one frame and one sheet end up on.
  for (const auto& icon : IconList_) {
    if (icon) icon->SetFrame(false);
  }
  for (const auto& item : ItemList_) {
    if (item) item->SetActive(false);
  }
  const auto slot = static_cast<std::size_t>(index);
  if (slot < IconList_.size() && IconList_[slot]) IconList_[slot]->SetFrame(true);
  if (slot < ItemList_.size() && ItemList_[slot]) ItemList_[slot]->SetActive(true);
}
