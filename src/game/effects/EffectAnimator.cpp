/*
 * Plays named clips and blends from one to the next. CrossFade moves the current clip into the
 * previous slot and starts the new one at time zero; each Update then advances both, empties the
 * sprite batch and refills it, the outgoing layer first and the incoming one after it. Awake has
 * to find the batch before the first Update, which draws through it.
 */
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
  States_.push_back({std::move(name), std::move(clip)});
}

void EffectAnimator::CrossFade(std::string_view stateName, float normalizedTransitionDuration) {
  const auto state =
      std::find_if(States_.begin(), States_.end(), [stateName](const StateEntry& s) { return s.name == stateName; });
  if (state == States_.end()) {
    engine::Log::Errorf("[EffectAnimator][{}] no state named '{}'", gameObject().name(), stateName);
    return;
  }
  // Taken before Current_ and TransitionTime_ change, since CurrentWeight reads the running
  // transition. A clip interrupted when half blended in starts fading out from 0.5, not from full
  // strength.
  PreviousWeight_ = Current_.clip != nullptr ? CurrentWeight() : 0.0f;
  Previous_ = Current_;
  Current_ = {state->name, state->clip, 0.0f};
  TransitionTime_ = 0.0f;
  // A duration of 0.5 with a clip of 2 seconds blends for 1 second.
  TransitionLength_ = normalizedTransitionDuration * state->clip->Length();
}

void EffectAnimator::Awake() {
  Batch_ = gameObject().GetComponent<EffectSpriteBatch>();
  if (Batch_ == nullptr) {
    throw std::logic_error("EffectAnimator on '" + gameObject().name() + "' needs an EffectSpriteBatch beside it");
  }
}

float EffectAnimator::CurrentWeight() const {
  // No length means an immediate switch, and the division below is avoided.
  if (TransitionLength_ <= 0.0f) return 1.0f;
  return std::min(1.0f, TransitionTime_ / TransitionLength_);
}

void EffectAnimator::Update() {
  const float dt = engine::Time::deltaTime();
  Current_.time += dt;
  Previous_.time += dt;
  TransitionTime_ += dt;
  Batch_->Clear();
  const float weight = CurrentWeight();
  if (weight >= 1.0f) Previous_ = {};
  PoseLayer(Previous_, PreviousWeight_ * (1.0f - weight));
  PoseLayer(Current_, weight);
}

void EffectAnimator::PoseLayer(const Playing& layer, float weight) {
  if (layer.clip == nullptr || layer.time >= layer.clip->Length() || weight <= 0.0f) return;
  // Remembers where this layer's sprites begin, so the fade leaves those of the layer posed before
  // it alone.
  const std::size_t first = Batch_->Sprites().size();
  layer.clip->Pose(layer.time, *Batch_);
  Batch_->FadeFrom(first, weight);
}

}  // namespace App::scripts::Effect
