/*
 * Works out the whole animation from the time alone and appends the sprites to the batch. Pose
 * adds the scan line, then the sparkles, then the brackets, all timed against the same sweep. No
 * state is kept between calls, so times may be asked for in any order.
 */
#include "game/effects/RepairSparkleClip.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/effects/EffectArt.h"
#include "game/effects/EffectSpriteBatch.h"

namespace App::scripts::Effect {
namespace {

constexpr float kScanFadeSeconds = 0.08f;

constexpr float kSparkleSeconds = 0.36f;
constexpr int kSparkleRise = 4;
// Runs up and back down in eight equal steps, each 0.045 seconds of a sparkle's life.
constexpr EffectFrame kTwinkle[] = {EffectFrame::Sparkle0, EffectFrame::Sparkle1, EffectFrame::Sparkle2,
                                    EffectFrame::Sparkle3, EffectFrame::Sparkle3, EffectFrame::Sparkle2,
                                    EffectFrame::Sparkle1, EffectFrame::Sparkle0};

struct Spot {
  int x;
  int y;
  float delay;  // after the scan line has passed its row
};
// Scattered by hand over the swept area, so that no two twinkle in step.
constexpr Spot kSpots[] = {
    {-11, 16, 0.03f}, {6, 18, 0.00f},  {13, 10, 0.05f}, {-3, 9, 0.02f},  {-14, 2, 0.06f},
    {9, 3, 0.01f},    {1, -2, 0.04f},  {-8, -7, 0.00f}, {14, -8, 0.03f}, {4, 13, 0.07f},
    {-6, 17, 0.08f},  {11, -3, 0.06f}, {-12, 8, 0.01f}, {0, 4, 0.09f},
};

// The brackets appear as the sweep ends, reach the area's corners at 0.62 and blink from 0.8 until
// they go at 0.92.
constexpr float kBracketStart = 0.5f;
constexpr float kBracketSnapSeconds = 0.12f;
constexpr float kBracketBlinkStart = 0.8f;
constexpr float kBracketEnd = 0.92f;
constexpr float kBracketBlinkSeconds = 0.03f;
constexpr int kBracketReach = 3;  // how far outside the area the brackets start

int Floor(float v) { return static_cast<int>(std::floor(v)); }

}  // namespace

float RepairSparkleClip::SweepAt(int y) {
  // Linear from kTop at 0 to kBottom at 0.5 seconds; row 4 is halfway, so it gives 0.25.
  return kSweepSeconds * static_cast<float>(kTop - y) / static_cast<float>(kTop - kBottom);
}

void RepairSparkleClip::Pose(float time, EffectSpriteBatch& out) const {
  if (time < 0.0f || time >= kLength) return;
  PoseScan(time, out);
  PoseSparkles(time, out);
  PoseBrackets(time, out);
}

void RepairSparkleClip::PoseScan(float time, EffectSpriteBatch& out) {
  if (time >= kSweepSeconds + kScanFadeSeconds) return;
  // Held at 1 after the sweep, so the line fades out resting on the bottom row.
  const float progress = std::min(1.0f, time / kSweepSeconds);
  const int y = kTop + static_cast<int>(std::lround(static_cast<float>(kBottom - kTop) * progress));
  const float alpha = time <= kSweepSeconds ? 1.0f : 1.0f - (time - kSweepSeconds) / kScanFadeSeconds;
  out.Add({EffectFrame::Scan, 0, y, engine::Color::White().WithAlpha(alpha)});
}

void RepairSparkleClip::PoseSparkles(float time, EffectSpriteBatch& out) {
  constexpr int steps = static_cast<int>(std::size(kTwinkle));
  for (const Spot& spot : kSpots) {
    // The spot at row 4 with delay 0.09 starts at 0.34 seconds. The last sparkle ends near 0.83,
    // within kLength.
    const float age = time - SweepAt(spot.y) - spot.delay;
    if (age < 0.0f || age >= kSparkleSeconds) continue;
    const float life = age / kSparkleSeconds;
    // At age 0.1, life is about 0.28, which gives step 2 (Sparkle2) and a rise of 1 pixel.
    const int step = std::min(steps - 1, Floor(life * steps));
    const int rise = Floor(life * kSparkleRise);
    out.Add({kTwinkle[step], spot.x, spot.y + rise});
  }
}

void RepairSparkleClip::PoseBrackets(float time, EffectSpriteBatch& out) {
  if (time < kBracketStart || time >= kBracketEnd) return;
  // Odd slots of 0.03 seconds are hidden, so the brackets go on, off, on, off.
  if (time >= kBracketBlinkStart && Floor((time - kBracketBlinkStart) / kBracketBlinkSeconds) % 2 == 1) return;
  // At 0.55 seconds this gives 1, leaving a reach of 2 and the left brackets at -18.
  const int snapped = std::min(kBracketReach, Floor((time - kBracketStart) / kBracketSnapSeconds * kBracketReach));
  const int reach = kBracketReach - snapped;
  out.Add({EffectFrame::CornerUpLeft, kLeft - reach, kTop + reach});
  out.Add({EffectFrame::CornerUpRight, kRight + reach, kTop + reach});
  out.Add({EffectFrame::CornerDownLeft, kLeft - reach, kBottom - reach});
  out.Add({EffectFrame::CornerDownRight, kRight + reach, kBottom - reach});
}

}  // namespace App::scripts::Effect
