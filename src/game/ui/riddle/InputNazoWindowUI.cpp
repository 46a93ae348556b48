/*
 * Builds and drives a window in which the player sets an answer by turning a row of word wheels.
 * BuildInputNazoWindow creates the parts, connects them through Attach and leaves the window
 * hidden; SetupConfirm and SetupLeave then give its two buttons their actions, and Open resets the
 * wheels and shows it. While it is open, Update turns key and pad presses into a change of the
 * selected wheel or of its word, and GetResult joins the words. There is no separate pause flag:
 * the mask object being active is the paused state, which the buttons, the keys and the focus ring
 * all consult.
 */
#include "game/ui/riddle/InputNazoWindowUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/sound/SoundManager.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/riddle/InputNazoSetUI.h"

namespace App::scripts::UI {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using engine::GamepadButton;
using engine::Key;
using engine::Vec2;

// A place whose pivot is its anchor.
Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size, std::nullopt}; }

constexpr float kPixel = UiStyle::kArtPixel;
constexpr Vec2 kSlot{30.0f * kPixel, 28.0f * kPixel};
constexpr Vec2 kArrowButton{24.0f * kPixel, 14.0f * kPixel};
constexpr float kArrowGap = 3.0f * kPixel;
constexpr float kWheelGap = 6.0f * kPixel;
constexpr float kMargin = 12.0f * kPixel;
constexpr float kTitleHeight = 16.0f * kPixel;
constexpr float kTitleGap = 4.0f * kPixel;
// The ring reaches 2 art pixels past the slot on each side, inside the 3 left between slot and
// arrow.
constexpr float kFocusOutset = 2.0f * kPixel;
constexpr Vec2 kConfirmButton{44.0f * kPixel, 16.0f * kPixel};
constexpr float kConfirmGap = 4.0f * kPixel;
// From the window's middle to each bottom button's middle.
constexpr float kButtonSpread = 26.0f * kPixel;
constexpr float kWordSize = 78.0f;
// Every word a wheel may show, warmed with the scene.
constexpr const char* kWheelGlyphs =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZあいうえおかきくけこさしすせそたちつてとなにぬねの"
    "はひふへほまみむめもやゆよらりるれろわをん";

bool Pressed(const engine::Input& input, Key key, Key other, GamepadButton button) {
  return input.GetKeyDown(key) || input.GetKeyDown(other) || input.GetButtonDown(button);
}

// Without a sound manager the press still works, only silently.
void PlaySE(SoundManager::SE se) {
  if (SoundManager* sound = SoundManager::I()) sound->PlaySE(se);
}

// Two arrows, two gaps and the slot: 14 + 3 + 28 + 3 + 14 = 62 art pixels. The window's height,
// the wheels' centre and the mask all use this sum, so they follow when a part changes size.
float WheelHeight() { return kArrowButton.y + kArrowGap + kSlot.y + kArrowGap + kArrowButton.y; }

// Makes one wheel around `centre` and appends its ring to `focusRings`. Calling it from left to
// right keeps ring and wheel at the same index, which ShowFocus relies on.
InputNazoSetUI& MakeWheel(engine::GameObject& window, const std::string& name, Vec2 centre, const UiSkin& skin,
                          std::vector<engine::GameObject*>& focusRings) {
  engine::GameObject& wheel = UiKit::MakeElement(window, name, At({0.5f, 0.5f}, centre, {kSlot.x, WheelHeight()}));
  const Vec2 ring{kSlot.x + 2.0f * kFocusOutset, kSlot.y + 2.0f * kFocusOutset};
  engine::UiImage& focus = UiKit::MakeFrame(wheel, name + "Focus", At({0.5f, 0.5f}, {}, ring), skin, "frame_focus");
  // Decoration only: the ring must not take pointer presses.
  focus.setRaycastTarget(false);
  focusRings.push_back(&focus.gameObject());
  UiKit::MakeFrame(wheel, name + "Slot", At({0.5f, 0.5f}, {}, kSlot), skin, "frame_paper").setRaycastTarget(false);
  engine::UiText& word = UiKit::MakeText(wheel, name + "Word", At({0.5f, 0.5f}, {}, kSlot), "", kWordSize,
                                         UiStyle::kInk, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  word.setWrap(false);

  // The pivot equals the anchor, so the button hangs from the wheel's top edge and the other one
  // stands on the bottom edge, each 3 art pixels clear of the centred slot.
  ButtonUI& up = UiKit::MakeButton(wheel, name + "Up", At({0.5f, 1.0f}, {}, kArrowButton), skin, "");
  UiKit::MakePicture(up.gameObject(), name + "UpArrow", At({0.5f, 0.5f}, {0.0f, kPixel}, {}), skin.Ui("pic_arrow_up"));
  ButtonUI& down = UiKit::MakeButton(wheel, name + "Down", At({0.5f, 0.0f}, {}, kArrowButton), skin, "");
  UiKit::MakePicture(down.gameObject(), name + "DownArrow", At({0.5f, 0.5f}, {0.0f, kPixel}, {}),
                     skin.Ui("pic_arrow_down"));

  auto& set = wheel.AddComponent<InputNazoSetUI>();
  set.Attach(word, up, down);
  return set;
}

}  // namespace

// Must run before SetupConfirm and SetupLeave, which use the button references without a check.
// The pointers in both lists must not be null.
void InputNazoWindowUI::Attach(const std::vector<InputNazoSetUI*>& wheels,
                               const std::vector<engine::GameObject*>& focusRings, engine::GameObject& mask,
                               engine::UiText& title, ButtonUI& confirm, ButtonUI& leave) {
  InputList_.clear();
  for (InputNazoSetUI* wheel : wheels) InputList_.push_back(UiKit::RefTo(*wheel));
  FocusRings_.clear();
  for (engine::GameObject* ring : focusRings) FocusRings_.emplace_back(ring, ring->lifeWatch());
  MaskObject_ = engine::WeakRef<engine::GameObject>(&mask, mask.lifeWatch());
  TitleText_ = UiKit::RefTo(title);
  ConfirmButton_ = UiKit::RefTo(confirm);
  LeaveButton_ = UiKit::RefTo(leave);
}

void InputNazoWindowUI::SetupConfirm(std::function<void()> onConfirm) {
  // The pause is tested at the moment of the press, not when the action is bound. The mask covers
  // only the wheels, so this test is what stops the button while paused. An empty action is
  // accepted and does nothing.
  ConfirmButton_->Setup([this, onConfirm = std::move(onConfirm)] {
    if (!IsPaused() && onConfirm) onConfirm();
  });
}

void InputNazoWindowUI::SetupLeave(std::function<void()> onLeave) {
  LeaveButton_->Setup([this, onLeave = std::move(onLeave)] {
    if (!IsPaused() && onLeave) onLeave();
  });
}

void InputNazoWindowUI::Open(Define::TextID title, const std::vector<std::string>& wordList) {
  // Lifts a mask left from an earlier pause. It comes before Select, because ShowFocus hides the
  // ring while paused.
  Resume();
  gameObject().SetActive(true);
  for (const auto& wheel : InputList_) {
    if (wheel) wheel->Setup(wordList);
  }
  if (engine::UiText* text = TitleText_.get()) text->setText(std::string(Define::ToText(title)));
  Select(0);
}

// Leaves the words, selection and mask as they are; the next Open resets them.
void InputNazoWindowUI::Close() { gameObject().SetActive(false); }

void InputNazoWindowUI::Pause() {
  // If the mask is gone, pausing has no effect and IsPaused stays false.
  if (engine::GameObject* mask = MaskObject_.get()) mask->SetActive(true);
}

void InputNazoWindowUI::Resume() {
  if (engine::GameObject* mask = MaskObject_.get()) mask->SetActive(false);
}

std::string InputNazoWindowUI::GetResult() const {
  // Wheels showing "3", "A" and "7" give "3A7". A wheel that no longer exists is left out, which
  // shortens the answer.
  std::string result;
  for (const auto& wheel : InputList_) {
    if (wheel) result += wheel->CurrentWord();
  }
  return result;
}

bool InputNazoWindowUI::IsOpen() const { return gameObject().activeSelf(); }

bool InputNazoWindowUI::IsPaused() const {
  const engine::GameObject* mask = MaskObject_.get();
  return mask != nullptr && mask->activeSelf();
}

void InputNazoWindowUI::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // The check for no wheels also protects the remainders below from dividing by zero.
  if (input == nullptr || InputList_.empty()) return;
  // Keys are ignored while the answer is masked or while another part of the interface owns them.
  if (!IsPaused() && engine::InputOwner::KeysBelongTo(&gameObject())) {
    const int count = WheelCount();
    if (Pressed(*input, Key::Left, Key::A, GamepadButton::DPadLeft)) {
      // Adding count - 1 instead of subtracting 1 keeps the value from going negative: with four
      // wheels, 0 becomes (0 + 3) % 4 = 3. To the right, 3 becomes 4 % 4 = 0.
      Select((Selected_ + count - 1) % count);
      PlaySE(SoundManager::SE::Click);
    } else if (Pressed(*input, Key::Right, Key::D, GamepadButton::DPadRight)) {
      Select((Selected_ + 1) % count);
      PlaySE(SoundManager::SE::Click);
    } else if (InputNazoSetUI* wheel = InputList_[static_cast<std::size_t>(Selected_)].get()) {
      // The same as the wheel's arrows, with the same click.
      if (Pressed(*input, Key::Up, Key::W, GamepadButton::DPadUp)) {
        // Called directly and not through the ButtonUI, so the sound has to be played here.
        wheel->Up();
        PlaySE(SoundManager::SE::Button);
      } else if (Pressed(*input, Key::Down, Key::S, GamepadButton::DPadDown)) {
        wheel->Down();
        PlaySE(SoundManager::SE::Button);
      }
    }
  }
  // Runs each frame, also while paused, because the last used device and the mask can change
  // without a call to Select. Pause itself does not touch the rings; this call hides them.
  ShowFocus();
}

void InputNazoWindowUI::Select(int wheel) {
  Selected_ = wheel;
  ShowFocus();
}

void InputNazoWindowUI::ShowFocus() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // The ring is for keys and pad only; once the pointer was the last device used, all rings go
  // off.
  const bool keys = input != nullptr && input->lastDevice() != engine::InputDevice::Pointer && !IsPaused();
  for (std::size_t index = 0; index < FocusRings_.size(); ++index) {
    if (engine::GameObject* ring = FocusRings_[index].get()) {
      ring->SetActive(keys && static_cast<int>(index) == Selected_);
    }
  }
}

InputNazoWindowUI& BuildInputNazoWindow(engine::GameObject& canvas, const std::string& name, int wheelCount,
                                        const UiSkin& skin) {
  // Four wheels make 4 * 30 + 3 * 6 = 138 art pixels; the margins widen the window to 162.
  const float row = static_cast<float>(wheelCount) * kSlot.x + static_cast<float>(wheelCount - 1) * kWheelGap;
  const Vec2 size{row + 2.0f * kMargin,
                  kMargin + kTitleHeight + kTitleGap + WheelHeight() + kConfirmGap + kConfirmButton.y + kMargin};
  // In the middle, below the bug counter.
  engine::UiImage& frame = UiKit::MakeFrame(canvas, name, At({0.5f, 0.5f}, {}, size), skin, "frame_window");
  engine::GameObject& window = frame.gameObject();

  engine::UiText& title = UiKit::MakeText(
      window, name + "Title", {{0.5f, 1.0f}, {0.0f, -kMargin}, {row, kTitleHeight}, Vec2{0.5f, 1.0f}}, "",
      UiStyle::kTextLarge, UiStyle::kPaper, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Warmed at the size the title is drawn in; the wheels' glyphs follow at their own size.
  for (Define::TextID id : {Define::TextID::Nazo00_GardWife, Define::TextID::Nazo01_Key, Define::TextID::Nazo02_King}) {
    UiKit::WarmText(Define::ToText(id), UiStyle::kTextLarge);
  }
  UiKit::WarmText(kWheelGlyphs, kWordSize);

  std::vector<InputNazoSetUI*> wheels;
  std::vector<engine::GameObject*> rings;
  // Counted up from the bottom edge. The window is 126 art pixels high, so this is -63 + 12 + 16 +
  // 4 + 31 = 0: the title and the buttons take equal space, which puts the wheels in the middle.
  const float wheelsCentreY = -size.y * 0.5f + kMargin + kConfirmButton.y + kConfirmGap + WheelHeight() * 0.5f;
  for (int index = 0; index < wheelCount; ++index) {
    // Centres of the wheels, with the row centred on the window: for four wheels -54, -18, 18 and
    // 54 art pixels.
    const float x = -row * 0.5f + kSlot.x * 0.5f + static_cast<float>(index) * (kSlot.x + kWheelGap);
    wheels.push_back(&MakeWheel(window, name + "Wheel" + std::to_string(index), {x, wheelsCentreY}, skin, rings));
  }
  // Over the wheels and their arrows, taking their presses while paused.
  const Vec2 maskSize{row + 2.0f * kPixel * 4.0f, WheelHeight() + 2.0f * kPixel * 4.0f};
  // The mask reaches 4 art pixels past the wheels on each side, exactly the gaps to the title and
  // the buttons, so it covers neither.
  engine::GameObject& mask =
      UiKit::MakeFill(window, name + "Mask", At({0.5f, 0.5f}, {0.0f, wheelsCentreY}, maskSize), UiStyle::kBackdrop)
          .gameObject();

  // Leaving on the left, answering on the right, as the keyboard's やめる and けってい.
  ButtonUI& leave =
      UiKit::MakeButton(window, name + "Leave", At({0.5f, 0.0f}, {-kButtonSpread, kMargin}, kConfirmButton), skin,
                        Define::UiText(Define::UiTextID::Riddle_Leave));
  // Each button is 44 art pixels wide with its middle 26 from the window's, which leaves 4 on
  // either side of the middle, 8 between the two.
  ButtonUI& confirm =
      UiKit::MakeButton(window, name + "Confirm", At({0.5f, 0.0f}, {kButtonSpread, kMargin}, kConfirmButton), skin,
                        Define::UiText(Define::UiTextID::Riddle_Confirm));

  // The flow's riddle state reads its A and B.
  window.AddComponent<engine::UiOverlay>().setLeaves(engine::UiOverlay::Leaves::KeysAndPointer);
  auto& ui = window.AddComponent<InputNazoWindowUI>();
  ui.Attach(wheels, rings, mask, title, confirm, leave);
  // An active mask would mean paused, so the window has to start with it off.
  mask.SetActive(false);
  window.SetActive(false);
  return ui;
}

}  // namespace App::scripts::UI
