/*
 * Drives one bug through three timed phases: glitching in, walking and glitching out, after which
 * it destroys its own object. The prefab adds the renderer before the bug, because Awake looks the
 * renderer up, and Setup must have filled the walk and area that Awake reads. Home_ holds the
 * exact position throughout; the drawn one is derived from it with jitter or rounding.
 */
#include "game/ui/title/TitleBug.h"

#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// One view pixel in world units.
constexpr float kPixel = 1.0f / engine::kPixelsPerUnit;
// While glitching the bug swaps between the glitch colours every few frames.
constexpr int kFlickerFrames = 3;

}  // namespace

// Has no effect until Awake has found the renderer.
void TitleBug::SetOrder(int order) {
  if (Renderer_ != nullptr) Renderer_->setSortingOrder(kBaseOrder + order);
}

void TitleBug::Awake() {
  Renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
  engine::Random& random = engine::Random::Current();
  Home_ = {random.Range(Area_.min.x, Area_.max.x), random.Range(Area_.min.y, Area_.max.y)};
  // Crawl towards the wider side of the screen, so the walk stays in view.
  Direction_ = Home_.x < (Area_.min.x + Area_.max.x) / 2.0f ? 1.0f : -1.0f;
  transform().setPosition(engine::Vec3(Home_, 0.0f));
  if (Renderer_ != nullptr) {
    Renderer_->setSprite(Walk_[0]);
    Renderer_->setFlipX(Direction_ < 0.0f);
  }
  PhaseTimer_.ResetTimer(kGlitchTime);
}

void TitleBug::Update() {
  const bool phaseOver = PhaseTimer_.UpdateTimer();
  switch (Phase_) {
    case Phase::In:
      Glitch(PhaseTimer_.TimeRate());
      if (phaseOver) {
        Phase_ = Phase::Walk;
        PhaseTimer_.ResetTimer(engine::Random::Current().Range(kMinLife, kMaxLife));
        // The last flicker may have left the bug hidden, tinted or shifted, and Crawl does not
        // undo the first two, so it is made whole before walking.
        Glitch(1.0f);
      }
      break;
    case Phase::Walk:
      Crawl();
      if (phaseOver) {
        Phase_ = Phase::Out;
        PhaseTimer_.ResetTimer(kGlitchTime);
      }
      break;
    case Phase::Out:
      // The same effect run backwards, from whole to gone.
      Glitch(PhaseTimer_.InverseTimeRate());
      if (phaseOver) gameObject().scene().Destroy(gameObject());
      break;
  }
}

// `shown` from 0 (gone) to 1 (whole): the bug shows more often and steadier as it rises.
void TitleBug::Glitch(float shown) {
  if (Renderer_ == nullptr) return;
  if (shown >= 1.0f) {
    Renderer_->setEnabled(true);
    Renderer_->setColor(engine::Color::White());
    transform().setPosition(engine::Vec3(Home_, 0.0f));
    return;
  }
  engine::Random& random = engine::Random::Current();
  // Counted up before use: calls 1 and 2 give magenta, 3 to 5 cyan, 6 to 8 magenta again.
  ++Flicker_;
  // The added 0.2 shows the bug in about one frame of five even at the very start, and in
  // practically every frame from 0.8 on.
  Renderer_->setEnabled(random.Value() < shown + 0.2f);
  Renderer_->setColor((Flicker_ / kFlickerFrames) % 2 == 0 ? UiStyle::kMagenta : UiStyle::kCyan);
  const float jitter = static_cast<float>(random.Range(-2, 3)) * kPixel;
  transform().setPosition(engine::Vec3(Home_.x + jitter, Home_.y, 0.0f));
}

void TitleBug::Crawl() {
  // The exact position is kept and only the drawn one is rounded; feeding the rounded value back
  // would lose steps smaller than half a pixel.
  Home_.x += Direction_ * kSpeed * engine::Time::deltaTime();
  // Whole view pixels, so the bug keeps the world's pixel grid.
  const engine::Vec2 onGrid{std::round(Home_.x / kPixel) * kPixel, std::round(Home_.y / kPixel) * kPixel};
  transform().setPosition(engine::Vec3(onGrid, 0.0f));
  if (StepTimer_.UpdateTimer()) {
    StepTimer_.ResetTimer();
    // Flips between 0 and 1, the two indices of Walk_.
    Step_ = 1 - Step_;
    if (Renderer_ != nullptr) Renderer_->setSprite(Walk_[static_cast<std::size_t>(Step_)]);
  }
}

engine::Prefab TitleBugPrefab(const TitleBug::Walk& walk, TitleBug::Area area) {
  // Walk and area are captured by value, so the prefab can outlive the arguments it was made from.
  return [walk, area](engine::GameObject& object) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.setSprite(walk[0]);
    renderer.setSortingOrder(TitleBug::kBaseOrder);
    object.AddComponent<TitleBug>().Setup(walk, area);
  };
}

}  // namespace App::scripts::UI
