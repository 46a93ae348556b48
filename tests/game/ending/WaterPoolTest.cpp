/*
 * Builds one object with a SpriteRenderer and a WaterPool, then watches the renderer's enabled
 * flag while frames run. The blink lambda counts frames until that flag changes, so each call
 * starts where the last one stopped and the checks depend on their order.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ending/scenes/WaterPool.h"

namespace {

class WaterPoolTest : public world_test::WorldTest {};

// The glint blinks on the beat of its interval, and a slow frame does not shift the beat.
TEST_F(WaterPoolTest, TheGlintTurnsOnAndOffEveryIntervalDroppingTheExcess) {
  engine::GameObject& glint = scene().Instantiate(
      [](engine::GameObject& object) {
        auto& display = object.AddComponent<engine::SpriteRenderer>();
        auto& pool = object.AddComponent<WaterPool>();
        pool.Interval_ = 0.5f;
        pool.SetRenderer(display);
      },
      "Glint");
  const auto& display = *glint.GetComponent<engine::SpriteRenderer>();
  auto blinks = [&] {
    int frames = 0;
    const bool was = display.enabled();
    // The cap of 600 frames ends the wait if the glint never changes; the returned 600 then fails
    // the comparison.
    while (display.enabled() == was && frames < 600) {
      Frames(1);
      ++frames;
    }
    return frames;
  };
  EXPECT_TRUE(display.enabled());
  EXPECT_NEAR(blinks(), 31, 1) << "its first frame starts the timer";
  EXPECT_FALSE(display.enabled());
  EXPECT_NEAR(blinks(), 30, 1);
  EXPECT_TRUE(display.enabled());
  // 0.4 s is short of the 0.5 s interval, 0.8 s is past it by 0.3 s. Were that carried over, the
  // next change would come after about 12 frames, not 30.
  Frames(1, 0.4);  // a slow step
  Frames(1, 0.4);
  EXPECT_FALSE(display.enabled()) << "the interval passed within the slow steps";
  EXPECT_NEAR(blinks(), 30, 1) << "the excess of the slow step is dropped";
}

}  // namespace
