#pragma once
#include "engine/core/Component.h"
#include "game/utility/GameTimer.h"

namespace engine {
class SpriteRenderer;
}

// A glint on the water pool that blinks on and off every `_Interval` seconds
// for as long as its object is active.
class WaterPool : public engine::Component {
 public:
  void SetRenderer(engine::SpriteRenderer& renderer) { _Renderer = &renderer; }
  void Start() override;
  void Update() override;

  float _Interval = 1.0f;

 private:
  Brindle::Utility::GameTimer _Timer;
  engine::SpriteRenderer* _Renderer = nullptr;
};
