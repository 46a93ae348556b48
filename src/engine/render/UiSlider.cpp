/*
 * Keeps a value within its range and turns presses, drags and key steps into changes of it. All
 * three go through setValue, which tells the handlers only when the stored value really moved. A
 * press on the track records the pointer's id, and each update then follows that pointer until it
 * is let go or can't be found.
 */
#include "engine/render/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/PointerArea.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiKeyFocus.h"
#include "engine/render/UiSystem.h"

namespace engine {

void UiSlider::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (button == nullptr) button = &gameObject().AddComponent<Button>();
  // Otherwise a sideways press would step the value and also move the highlight to a neighbouring
  // button.
  button->setKeepsSideMoves(true);
  button_ = button->weakRef(button);
  PointerArea* area = gameObject().GetComponent<PointerArea>();
  if (area == nullptr) area = &gameObject().AddComponent<PointerArea>();
  area->onPointerDown().AddListener([this](const PointerEvent& event) {
    dragPointer_ = event.pointerId;
    SetFromCanvasX(event.canvasPosition.x);
  });
  area->onPointerUp().AddListener([this](const PointerEvent&) { dragPointer_ = -1; });
  ShowValue();
}

void UiSlider::Update() {
  FollowDrag();
  StepByKeys();
}

void UiSlider::SetRange(float min, float max) {
  // Ends given in the wrong order are swapped, because std::clamp needs the lower one first. The
  // value is then fitted to the new range without telling the handlers.
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  SetValueWithoutNotify(value_);
}

void UiSlider::setWholeNumbers(bool whole) {
  whole_ = whole;
  SetValueWithoutNotify(value_);
}

void UiSlider::setValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping and rounding: on a whole-number slider standing at 3, asking for 3.4
  // stores 3 again and no handler runs.
  if (value_ != before) onValueChanged_.Invoke(value_);
}

void UiSlider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  ShowValue();
}

float UiSlider::step() const { return whole_ ? 1.0f : (max_ - min_) / 10.0f; }

void UiSlider::setFill(RectTransform& fill) {
  fill_ = fill.weakRef(&fill);
  ShowValue();
}

float UiSlider::Clamped(float value) const {
  const float inRange = std::clamp(value, min_, max_);
  return whole_ ? std::round(inRange) : inRange;
}

void UiSlider::SetFromCanvasX(float canvasX) {
  const Rect track = RectTransform::FrameOf(gameObject()).rect;
  // A track without width would mean dividing by zero. Otherwise, a track from 100 that is 400
  // wide, pressed at 300, gives 0.5, which is 5 in a range of 0 to 10.
  if (track.w <= 0.0f) return;
  const float fraction = std::clamp((canvasX - track.x) / track.w, 0.0f, 1.0f);
  setValue(min_ + fraction * (max_ - min_));
}

void UiSlider::FollowDrag() {
  if (dragPointer_ < 0) return;
  const Input* input = Service<Input>::Find();
  const UiSystem* ui = UiSystem::Current();
  const PointerState* pointer = input != nullptr ? input->FindPointer(dragPointer_) : nullptr;
  // The drag also ends here, so a release that never reached the area's handler can't leave the
  // slider following the pointer.
  if (pointer == nullptr || !pointer->held || ui == nullptr) {
    dragPointer_ = -1;
    return;
  }
  SetFromCanvasX(ui->layout().WindowToCanvas(pointer->position).x);
}

void UiSlider::StepByKeys() {
  const Input* input = Service<Input>::Find();
  const Button* button = button_.get();
  if (input == nullptr || button == nullptr || !HoldsKeyFocus(*button)) return;
  const bool left = input->GetKeyDown(Key::Left) || input->GetButtonDown(GamepadButton::DPadLeft);
  const bool right = input->GetKeyDown(Key::Right) || input->GetButtonDown(GamepadButton::DPadRight);
  // Left and right going down together cancel out.
  if (left != right) setValue(value_ + (right ? step() : -step()));
}

void UiSlider::ShowValue() {
  RectTransform* fill = fill_.get();
  if (fill == nullptr) return;
  // Equal ends would divide by zero, so the fill is then empty. A value of 5 between 0 and 20 puts
  // its right anchor at 0.25.
  const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
  fill->setAnchors({0.0f, 0.0f}, {fraction, 1.0f});
  fill->setSizeDelta({0.0f, 0.0f});
}

}  // namespace engine
