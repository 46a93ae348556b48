#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;
struct Place;

// One volume setting: a row of bars lit from the left up to the current
// step, with a minus and a plus button. Every press reports the step, also
// when it stayed at an end, so the setting is saved either way.
class SoundVolumeUI : public engine::Component {
 public:
  static constexpr int kBarCount = 7;

  // The buttons and the bars (in order, left to right); binds the buttons.
  void SetParts(ButtonUI& minus, ButtonUI& plus, const std::vector<engine::GameObject*>& bars);
  // A step outside 0..bar count (a damaged save) is logged and shown at the nearest end.
  void Setup(std::function<void(int)> onChange, int num);
  void OnMinus();
  void OnPlus();
  int Num() const { return num_; }

 private:
  int BarCount() const { return static_cast<int>(barList_.size()); }
  void Draw() const;
  void Changed() const;

  engine::WeakRef<ButtonUI> minusButton_;
  engine::WeakRef<ButtonUI> plusButton_;
  std::vector<engine::WeakRef<engine::GameObject>> barList_;
  std::function<void(int)> onChange_;
  int num_ = 0;
};

// A volume row on `parent`: the caption at the left, then minus, the seven
// bars rising to the right, plus. Objects are named `name` + "Volume" (the
// row), "Caption", "MinusButton", "PlusButton", "Bar0".."Bar6" (and "Slot0"..
// behind them).
SoundVolumeUI& BuildSoundVolume(engine::GameObject& parent, const std::string& name, const Place& place,
                                const UiSkin& skin, std::string caption);

}  // namespace App::scripts::UI
