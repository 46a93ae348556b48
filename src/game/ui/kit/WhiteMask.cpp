/*
 * Blinks an image by writing its opacity from a curve on each update while switched on. Setup has
 * to come before Start, which hands the stored period to the timer.
 */
#include "game/ui/kit/WhiteMask.h"

#include <utility>

#include "engine/render/UiImage.h"

namespace App::scripts::UI {

void WhiteMask::Setup(engine::UiImage& image, BlinkCurve curve, float period) {
  Image_ = engine::WeakRef<engine::UiImage>(&image, image.lifeWatch());
  Curve_ = std::move(curve);
  time = period;
}

void WhiteMask::SetActive(bool active) {
  IsOn_ = active;
  SetOpacity(0.0f);
}

void WhiteMask::Start() { timer.ResetTimer(time); }

void WhiteMask::Update() {
  if (!IsOn_) return;
  const bool periodOver = timer.UpdateTimer();
  // The curve is read before the timer is reset, so the update that ends a period still shows that
  // period's value.
  SetOpacity(Curve_.Evaluate(timer.TimeRate()));
  if (periodOver) timer.ResetTimer();
}

void WhiteMask::SetOpacity(float alpha) {
  if (engine::UiImage* image = Image_.get()) image->setAlpha(alpha);
}

}  // namespace App::scripts::UI
