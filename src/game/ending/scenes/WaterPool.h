#pragma once
#include "engine/core/Component.h"
#include "game/utility/GameTimer.h"

namespace engine {
class SpriteRenderer;
}

// A glint on the water pool that blinks on and off every `Interval_` seconds
// for as long as its object is active.
class WaterPool : public engine::Component {
 public:
  void SetRenderer(engine::SpriteRenderer& renderer) { Renderer_ = &renderer; }
  void Start() override;
  void Update() override;

  float Interval_ = 1.0f;

 private:
  Brindle::Utility::GameTimer Timer_;
  engine::SpriteRenderer* Renderer_ = nullptr;
};
