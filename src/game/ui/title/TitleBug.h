#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/utility/GameTimer.h"

namespace engine {
class SpriteRenderer;
}

namespace App::scripts::UI {

// One bug crawling over the title's village: it glitches into view at a
// random spot, scuttles sideways with a two-frame walk for a few seconds and
// glitches out again, removing its own object. Drawn into the world view.
class TitleBug : public engine::Component {
 public:
  using Walk = std::array<engine::Sprite, 2>;
  // The area the bug may appear in, in world units (the title's view).
  struct Area {
    engine::Vec2 min;
    engine::Vec2 max;
  };

  void Setup(const Walk& walk, Area area) {
    Walk_ = walk;
    Area_ = area;
  }
  // Draws above the village and above every bug with a lower order.
  void SetOrder(int order);

  void Awake() override;
  void Update() override;

  static constexpr float kSpeed = 2.0f;    // world units a second
  static constexpr float kMinLife = 2.5f;  // seconds on screen before it glitches out
  static constexpr float kMaxLife = 4.0f;
  static constexpr float kGlitchTime = 0.5f;  // glitching in and out
  static constexpr float kStepTime = 0.15f;   // per frame of the walk
  static constexpr int kBaseOrder = 100;

 private:
  enum class Phase { In, Walk, Out };

  void Glitch(float sinceStart);
  void Crawl();

  Walk Walk_{};
  Area Area_{};
  engine::SpriteRenderer* Renderer_ = nullptr;
  Phase Phase_ = Phase::In;
  Brindle::Utility::GameTimer PhaseTimer_{kGlitchTime};
  Brindle::Utility::GameTimer StepTimer_{kStepTime};
  int Step_ = 0;
  int Flicker_ = 0;
  float Direction_ = 1.0f;
  engine::Vec2 Home_{};
};

// The authored bug: a sprite renderer with a TitleBug walking `walk` inside `area`.
engine::Prefab TitleBugPrefab(const TitleBug::Walk& walk, TitleBug::Area area);

}  // namespace App::scripts::UI
