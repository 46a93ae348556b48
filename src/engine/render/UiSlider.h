#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/UiEvent.h"

namespace engine {

class Button;
class RectTransform;

// A value between two ends. The pointer sets it where it presses on the
// slider's track and drags it while held; with the highlight on it, Left and
// Right (keys or d-pad) step it. A slider of whole numbers only stands on
// whole numbers. A fill rectangle, if set, spans the track up to the value.
class UiSlider : public Component {
 public:
  void SetRange(float min, float max);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setWholeNumbers(bool whole);
  float value() const { return value_; }
  // Moves it as the player would: the handlers hear of a change.
  void setValue(float value);
  // Follows a value shown elsewhere without telling the handlers.
  void SetValueWithoutNotify(float value);
  // What one key press moves it: 1 for whole numbers, else a tenth of the range.
  float step() const;
  UiEvent<float>& onValueChanged() { return onValueChanged_; }
  void setFill(RectTransform& fill);

  void Awake() override;
  void Update() override;

 private:
  float Clamped(float value) const;
  void SetFromCanvasX(float canvasX);
  void FollowDrag();
  void StepByKeys();
  void ShowValue();

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool whole_ = false;
  int dragPointer_ = -1;
  UiEvent<float> onValueChanged_;
  WeakRef<Button> button_;
  WeakRef<RectTransform> fill_;
};

}  // namespace engine
