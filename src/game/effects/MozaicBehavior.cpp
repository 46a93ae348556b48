/*
 * Places a tile at random, sets its lifetime and then flips its colour by the global frame count.
 * Start must find the drawable first, since SetColorByFrame uses it unchecked.
 */
#include "game/effects/MozaicBehavior.h"

#include <stdexcept>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/WorldDrawable.h"

void MozaicBehavior::Start() {
  SpriteRenderer_ = gameObject().GetComponent<engine::WorldDrawable>();
  if (SpriteRenderer_ == nullptr) {
    throw std::logic_error("MozaicBehavior on '" + gameObject().name() + "' has no sprite to flicker");
  }
  engine::Random& random = engine::Random::Current();
  // Draws of 4 and up repeat earlier turns: 5 gives 450 degrees, which looks like 90.
  transform().setLocalRotation(90.0f * static_cast<float>(random.Range(0, 8)));
  const float depth = transform().position().z;
  const int x = random.Range(-5, 6);
  const int y = random.Range(-2, 3);
  transform().setPosition({static_cast<float>(x), static_cast<float>(y), depth});
  gameObject().scene().Destroy(gameObject(), random.Range(1.0f, 2.5f));
  SetColorByFrame();
}

void MozaicBehavior::Update() {
  _time = static_cast<int>(engine::Time::frameCount() % kBlinkFrames);
  // Multiples of 15 alternate between even and odd, so frame 30 gives black and frame 45 white. An
  // even kBlinkFrames would give black each time.
  if (_time == 0) SetColorByFrame();
}

void MozaicBehavior::Open() { gameObject().SetActive(true); }

void MozaicBehavior::Close() { gameObject().SetActive(false); }

void MozaicBehavior::SetColorByFrame() {
  const bool odd = engine::Time::frameCount() % 2 == 1;
  SpriteRenderer_->setColor(odd ? engine::Color::White() : engine::Color::Black());
}
