#pragma once

namespace App::scripts::System {

// How much of a light overlay to show when flashes are reduced: the overlay
// never brightens or darkens the screen faster than a third of its brightness
// in half a second, and a flash (an overlay that wants to brighten faster)
// still shows, as a soft rise to at most a third and back.
class SoftFlash {
 public:
  static constexpr float kMostOfAFlash = 1.0f / 3.0f;
  static constexpr float kRiseTime = 0.5f;
  // Opacity per second, up or down.
  static constexpr float kRate = kMostOfAFlash / kRiseTime;

  // The opacity to show this step, `wanted` being what the overlay asks for
  // and `dt` the step's length in seconds.
  float Step(float wanted, float dt);
  // Shows `wanted` at once from now on (a dark overlay needs no softening).
  void Reset(float wanted);

  float Shown() const { return shown_; }

 private:
  float shown_ = 0.0f;
  // How high a flash's soft rise goes before it follows the overlay back.
  float pulse_ = 0.0f;
};

}  // namespace App::scripts::System
