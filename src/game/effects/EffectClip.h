#pragma once

namespace App::scripts::Effect {

class EffectSpriteBatch;

// One state's animation in an effect's animator, drawn in code.
class EffectClip {
 public:
  virtual ~EffectClip() = default;

  // Seconds; the animation shows nothing once it has run this long.
  virtual float Length() const = 0;
  // Adds what the animation shows `time` seconds after it started
  // (0 <= time < Length()) at full strength.
  virtual void Pose(float time, EffectSpriteBatch& out) const = 0;
};

}  // namespace App::scripts::Effect
