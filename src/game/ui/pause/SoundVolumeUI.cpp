/*
 * Builds and runs a row that sets a volume in whole steps, one lit bar for each step.
 * BuildSoundVolume lays out the caption, buttons and bars and hands them to a new component
 * through SetParts; Setup must follow, to give the callback and the starting step. A press changes
 * the stored step, redraws the bars and passes the step to the callback. The number of bars held
 * is also the highest step, so the range follows from what SetParts received.
 */
#include "game/ui/pause/SoundVolumeUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/pause/PauseLayout.h"

namespace App::scripts::UI {
namespace {

constexpr float kCaptionWidth = 252.0f;
constexpr float kStepButtonSize = 108.0f;
constexpr float kGap = 30.0f;
// Bars are 8 art pixels wide, 2 apart, and rise by 2 art pixels a step.
constexpr float kBarWidth = 8.0f * UiStyle::kArtPixel;
// Added to the bar width, this puts each bar's left edge 12 art pixels after the one before.
constexpr float kBarGap = 4.0f * UiStyle::kArtPixel;
constexpr float kBarLowest = 8.0f * UiStyle::kArtPixel;
constexpr float kBarRise = 2.0f * UiStyle::kArtPixel;

}  // namespace

void SoundVolumeUI::SetParts(ButtonUI& minus, ButtonUI& plus, const std::vector<engine::GameObject*>& bars) {
  minusButton_ = UiKit::RefTo(minus);
  plusButton_ = UiKit::RefTo(plus);
  // Cleared first, so that a second call replaces the bars instead of raising the highest step.
  barList_.clear();
  for (engine::GameObject* bar : bars) barList_.push_back(bar->weakRef());
  minus.Setup([this] { OnMinus(); });
  plus.Setup([this] { OnPlus(); });
}

void SoundVolumeUI::Setup(std::function<void(int)> onChange, int num) {
  onChange_ = std::move(onChange);
  // BarCount is 0 until SetParts has run, so an earlier call would turn every step into 0. With
  // seven bars, 9 becomes 7 and -1 becomes 0.
  num_ = std::clamp(num, 0, BarCount());
  if (num_ != num) {
    engine::Log::Errorf("[SoundVolumeUI] \"{}\": volume step {} is outside 0..{}; shown as {}", gameObject().name(),
                        num, BarCount(), num_);
  }
  // Drawn but not reported: showing a starting value does not run the callback.
  Draw();
}

void SoundVolumeUI::OnMinus() {
  if (num_ > 0) --num_;
  Draw();
  Changed();
}

void SoundVolumeUI::OnPlus() {
  if (num_ < BarCount()) ++num_;
  Draw();
  Changed();
}

void SoundVolumeUI::Draw() const {
  // Step 3 of 7 turns bars 0 to 2 on and 3 to 6 off; step 0 turns them all off.
  for (int index = 0; index < BarCount(); ++index) {
    if (engine::GameObject* bar = barList_[static_cast<std::size_t>(index)].get()) bar->SetActive(index < num_);
  }
}

void SoundVolumeUI::Changed() const {
  if (onChange_) onChange_(num_);
}

SoundVolumeUI& BuildSoundVolume(engine::GameObject& parent, const std::string& name, const Place& place,
                                const UiSkin& skin, std::string caption) {
  engine::GameObject& row = UiKit::MakeElement(parent, name + "Volume", place);

  Place captionPlace;
  captionPlace.anchor = {0.0f, 0.5f};
  captionPlace.size = {kCaptionWidth, kStepButtonSize};
  UiKit::MakeText(row, name + "Caption", captionPlace, std::move(caption), UiStyle::kTextLarge, UiStyle::kPaper,
                  engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);

  Place minusPlace;
  minusPlace.anchor = {0.0f, 0.5f};
  minusPlace.position = {kCaptionWidth, 0.0f};
  minusPlace.size = {kStepButtonSize, kStepButtonSize};
  ButtonUI& minus = PauseLayout::MakeIconButton(row, name + "MinusButton", minusPlace, skin, "pause_icon_minus", "");

  // The bars stand on one base line, lowest at the left.
  const float barsLeft = kCaptionWidth + kStepButtonSize + kGap;
  // Half the tallest bar below the row's middle: (8 + 2 * 6) / 2 = 10 art pixels, which centres
  // the tallest bar on the line of the buttons.
  const float baseLine = -(kBarLowest + kBarRise * (SoundVolumeUI::kBarCount - 1)) * 0.5f;
  std::vector<engine::GameObject*> bars;
  for (int index = 0; index < SoundVolumeUI::kBarCount; ++index) {
    Place barPlace;
    barPlace.anchor = {0.0f, 0.5f};
    barPlace.pivot = engine::Vec2{0.0f, 0.0f};
    barPlace.position = {barsLeft + static_cast<float>(index) * (kBarWidth + kBarGap), baseLine};
    barPlace.size = {kBarWidth, kBarLowest + kBarRise * static_cast<float>(index)};
    const std::string number = std::to_string(index);
    // The unlit slot is an object of its own that Draw never touches, so it shows wherever the lit
    // bar is turned off.
    UiKit::MakeFrame(row, name + "Slot" + number, barPlace, skin, "pause_bar_off").setRaycastTarget(false);
    engine::UiImage& bar = UiKit::MakeFrame(row, name + "Bar" + number, barPlace, skin, "pause_bar_on");
    bar.setRaycastTarget(false);
    bars.push_back(&bar.gameObject());
  }

  Place plusPlace = minusPlace;
  // Seven bars at 12 art pixels each make 84; the gap after the last one is taken back, which
  // leaves 80, and then kGap follows.
  plusPlace.position = {barsLeft + SoundVolumeUI::kBarCount * (kBarWidth + kBarGap) - kBarGap + kGap, 0.0f};
  ButtonUI& plus = PauseLayout::MakeIconButton(row, name + "PlusButton", plusPlace, skin, "pause_icon_plus", "");

  auto& volume = row.AddComponent<SoundVolumeUI>();
  volume.SetParts(minus, plus, bars);
  return volume;
}

}  // namespace App::scripts::UI
