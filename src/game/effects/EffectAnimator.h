#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace App::scripts::Effect {

class EffectClip;
class EffectSpriteBatch;

// An effect's animation controller: named states, each playing a clip once,
// drawn through the sprite batch on the same object. A cross-fade starts the
// next state from its beginning and blends it in, and whatever played before
// out, over a transition measured in lengths of the next state. Nothing plays
// before the first cross-fade.
class EffectAnimator : public engine::Component {
 public:
  void AddState(std::string name, std::shared_ptr<const EffectClip> clip);
  // An unknown state is logged and ignored; what plays goes on.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration);

  void Awake() override;
  void Update() override;

  // Empty before the first cross-fade.
  const std::string& CurrentStateName() const { return Current_.name; }
  // Seconds since the current state started.
  float CurrentTime() const { return Current_.time; }
  // The current state's share of the blend, 0..1.
  float CurrentWeight() const;
  bool IsInTransition() const { return Previous_.clip != nullptr; }

 private:
  struct Playing {
    std::string name;
    std::shared_ptr<const EffectClip> clip;
    float time = 0.0f;
  };
  struct StateEntry {
    std::string name;
    std::shared_ptr<const EffectClip> clip;
  };

  void PoseLayer(const Playing& layer, float weight);

  std::vector<StateEntry> States_;
  Playing Current_;
  Playing Previous_;
  float PreviousWeight_ = 0.0f;  // its share when the transition began
  float TransitionTime_ = 0.0f;
  float TransitionLength_ = 0.0f;
  EffectSpriteBatch* Batch_ = nullptr;
};

}  // namespace App::scripts::Effect
