/*
 * Starts the repair animation and, separately, a timer whose end calls the caller's callback from
 * Update.
 */
#include "game/effects/EffectRepairController.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/effects/EffectAnimator.h"

void EffectRepairController::Awake() {
  if (Animator_ == nullptr) {
    throw std::logic_error("EffectRepairController on '" + gameObject().name() + "' has no animator");
  }
}

void EffectRepairController::Update() {
  // The timer moves only while a callback is pending, so Play with an empty one shows the
  // animation and nothing follows.
  if (!OnEnd_ || !Timer_.UpdateTimer(1.0f)) return;
  const std::function<void()> onEnd = std::exchange(OnEnd_, nullptr);  // forgotten first: it may play again
  onEnd();
}

void EffectRepairController::Play(std::function<void()> onEnd, float time) {
  Timer_.ResetTimer(time);
  OnEnd_ = std::move(onEnd);
  Animator_->CrossFade(kRepairState, 1.0f);
}
