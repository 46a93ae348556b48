#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/Anim2DUserData.h"

namespace world_test {

// An atlas of 16x16 frames with the given names, made without a renderer.
std::shared_ptr<const engine::Atlas> MakeAtlas(std::initializer_list<std::string> names);

// An animation over frames of that atlas, each staying `interval` seconds.
App::scripts::Anim2D::Anim2DUserDataRef Animation(std::initializer_list<std::string> frames, bool loop,
                                                  float interval = 0.1f);

// The frame a display shows, by name; empty when it shows nothing.
std::string Shown(const engine::SpriteRenderer& display);

// A scene with physics and a headless frame loop stepping 1/60 s.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  engine::Scene& scene() { return runtime.scene(); }
  void Frames(int count, double seconds = engine::FrameClock::kStep);
  // Frames until `done` holds (at most `limit`); the number of frames taken.
  template <class Done>
  int FramesUntil(Done done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      runtime.StepFrame();
      if (done()) return frame;
    }
    return -1;
  }
  // An object with a display on the test atlas and an animation component.
  App::scripts::Anim2D::Anim2DBehavior& Animated(engine::GameObject& object);

  engine::CoreRuntime runtime;
  engine::PhysicsWorld physics;
  engine::LogCapture log;
  std::shared_ptr<const engine::Atlas> atlas;
};

}  // namespace world_test
