#pragma once
#include "game/effects/EffectClip.h"

namespace App::scripts::Effect {

// The repair animation ("EffectRepair"): a scan line sweeps down over the
// repaired object, sparkles twinkle up where it has passed, and four brackets
// snap onto the object and blink as the fix locks in. Positions are world
// pixels around the effect's object, which sits on the repaired object.
class RepairSparkleClip : public EffectClip {
 public:
  static constexpr float kLength = 1.0f;
  static constexpr float kSweepSeconds = 0.5f;
  // The swept area: left, top, right, bottom edges in world pixels (y up).
  static constexpr int kLeft = -16;
  static constexpr int kTop = 20;
  static constexpr int kRight = 16;
  static constexpr int kBottom = -12;

  float Length() const override { return kLength; }
  void Pose(float time, EffectSpriteBatch& out) const override;

  // When the scan line crosses the row `y`.
  static float SweepAt(int y);

 private:
  static void PoseScan(float time, EffectSpriteBatch& out);
  static void PoseSparkles(float time, EffectSpriteBatch& out);
  static void PoseBrackets(float time, EffectSpriteBatch& out);
};

}  // namespace App::scripts::Effect
