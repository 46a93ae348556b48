#include "game/effects/EffectRepairController.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/effects/EffectAnimator.h"

void EffectRepairController::Awake() {
  if (_Animator == nullptr) {
    throw std::logic_error("EffectRepairController on '" + gameObject().name() + "' has no animator");
  }
}

void EffectRepairController::Update() {
  if (!_OnEnd || !_Timer.UpdateTimer(1.0f)) return;
  const std::function<void()> onEnd = std::exchange(_OnEnd, nullptr);  // forgotten first: it may play again
  onEnd();
}

void EffectRepairController::Play(std::function<void()> onEnd, float time) {
  _Timer.ResetTimer(time);
  _OnEnd = std::move(onEnd);
  _Animator->CrossFade(kRepairState, 1.0f);
}
