#pragma once
#include "engine/core/Component.h"

namespace engine {
class WorldDrawable;
}

// A flickering glitch tile: on its first frame it turns by a random number of
// quarter turns, jumps to a random whole-unit spot near the origin and
// schedules its own removal 1 to 2.5 seconds later; it alternates white and
// black every 15 frames, by whether the frame number is odd. Its sprite is
// whatever draws it on its own object (a sprite display or an effect batch).
class MozaicBehavior : public engine::Component {
 public:
  static constexpr int kBlinkFrames = 15;

  void Start() override;
  void Update() override;

  void Open();
  void Close();

 private:
  void SetColorByFrame();

  engine::WorldDrawable* SpriteRenderer_ = nullptr;
  int _time = 0;
};
