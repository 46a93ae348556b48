#include "game/effects/EffectAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/effects/EffectClip.h"
#include "game/effects/EffectSpriteBatch.h"

namespace App::scripts::Effect {

void EffectAnimator::AddState(std::string name, std::shared_ptr<const EffectClip> clip) {
  if (clip == nullptr) throw std::logic_error("effect state '" + name + "' was given no clip");
  _States.push_back({std::move(name), std::move(clip)});
}

void EffectAnimator::CrossFade(std::string_view stateName, float normalizedTransitionDuration) {
  const auto state =
      std::find_if(_States.begin(), _States.end(), [stateName](const StateEntry& s) { return s.name == stateName; });
  if (state == _States.end()) {
    engine::Log::Errorf("[EffectAnimator][{}] no state named '{}'", gameObject().name(), stateName);
    return;
  }
  _PreviousWeight = _Current.clip != nullptr ? CurrentWeight() : 0.0f;
  _Previous = _Current;
  _Current = {state->name, state->clip, 0.0f};
  _TransitionTime = 0.0f;
  _TransitionLength = normalizedTransitionDuration * state->clip->Length();
}

void EffectAnimator::Awake() {
  _Batch = gameObject().GetComponent<EffectSpriteBatch>();
  if (_Batch == nullptr) {
    throw std::logic_error("EffectAnimator on '" + gameObject().name() + "' needs an EffectSpriteBatch beside it");
  }
}

float EffectAnimator::CurrentWeight() const {
  if (_TransitionLength <= 0.0f) return 1.0f;
  return std::min(1.0f, _TransitionTime / _TransitionLength);
}

void EffectAnimator::Update() {
  const float dt = engine::Time::deltaTime();
  _Current.time += dt;
  _Previous.time += dt;
  _TransitionTime += dt;
  _Batch->Clear();
  const float weight = CurrentWeight();
  if (weight >= 1.0f) _Previous = {};
  PoseLayer(_Previous, _PreviousWeight * (1.0f - weight));
  PoseLayer(_Current, weight);
}

void EffectAnimator::PoseLayer(const Playing& layer, float weight) {
  if (layer.clip == nullptr || layer.time >= layer.clip->Length() || weight <= 0.0f) return;
  const std::size_t first = _Batch->Sprites().size();
  layer.clip->Pose(layer.time, *_Batch);
  _Batch->FadeFrom(first, weight);
}

}  // namespace App::scripts::Effect
