#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/InputDevice.h"
#include "engine/render/TextCache.h"

namespace engine {
class UiText;
}

namespace App::scripts::UI {

// One line of a riddle sheet written in several colours: a text per colour,
// set side by side. Each text is measured with the font at the window's own
// scale (and the paper's, drawn smaller beside the console), so the runs meet exactly at every window size (measured
// once on the canvas they would drift apart by a pixel or two per word at 1280x720). It is laid out in the first frame
// it is shown and again after a change of window size. A run that names a control ("{B}") is written for the device in
// use and laid out again when the player changes device.
class RiddleSheetLine : public engine::Component {
 public:
  // The line's texts, left to right, each in its own element under this one
  // and authored as its text is at the call, and how the whole line sits in
  // this element's rectangle.
  void Setup(const std::vector<engine::UiText*>& runs, engine::HorizontalAlign align);
  // The line's width in canvas units, as last laid out (0 before it was shown).
  float Width() const { return width_; }
  // A sheet opened during a frame is drawn in that frame, before a line
  // that has never run gets its first LateUpdate: it is laid out as it shows.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Layout(float uiScale);
  // True when the texts changed.
  bool FollowDevice();

  std::vector<engine::WeakRef<engine::UiText>> runs_;
  std::vector<std::string> authored_;
  bool namesControls_ = false;
  std::optional<engine::InputDevice> device_;
  engine::HorizontalAlign align_ = engine::HorizontalAlign::Left;
  float laidOutScale_ = 0.0f;
  float width_ = 0.0f;
};

}  // namespace App::scripts::UI
