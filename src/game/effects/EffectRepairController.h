#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/utility/GameTimer.h"

namespace App::scripts::Effect {
class EffectAnimator;
}

// The one-shot animation played when a console command repairs an object. It
// plays where its object stands (the game places it on the repaired object),
// and its callback fires once, a set time after Play, however long the
// animation itself runs.
class EffectRepairController : public engine::Component {
 public:
  static constexpr std::string_view kRepairState = "EffectRepair";

  void SetAnimator(App::scripts::Effect::EffectAnimator* animator) { Animator_ = animator; }

  void Awake() override;
  void Update() override;

  // A second Play before the first ends replaces the callback; the first is
  // never called.
  void Play(std::function<void()> onEnd, float time);
  bool IsPending() const { return static_cast<bool>(OnEnd_); }

 private:
  App::scripts::Effect::EffectAnimator* Animator_ = nullptr;
  std::function<void()> OnEnd_;
  Brindle::Utility::GameTimer Timer_{1.0f};
};
