/*
 * Puts a child under a moved, scaled and rotated parent, then checks the conversion from local to
 * world position and back.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"

using engine::Vec2;
using engine::Vec3;

TEST(TransformTest, ComposesParentScaleRotationAndDepth) {
  engine::CoreRuntime runtime;
  auto& parent = runtime.scene().CreateObject("Parent");
  parent.transform().setLocalPosition({10, 0, 2});
  parent.transform().setLocalScale({2, 2});
  parent.transform().setLocalRotation(90);
  auto& child = runtime.scene().CreateObject("Child", &parent);
  child.transform().setLocalPosition({1, 0, 0.5f});

  const Vec3 world = child.transform().position();
  // Scale, then rotate, then move: (1, 0) doubles to (2, 0), turns to (0, 2) and shifts to (10,
  // 2). Depth is only added, 2 + 0.5.
  EXPECT_NEAR(world.x, 10.0f, 1e-5);
  EXPECT_NEAR(world.y, 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(world.z, 2.5f);
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90.0f);
  EXPECT_EQ(child.transform().lossyScale(), Vec2(2, 2));

  child.transform().setPosition({10, 4, 3});
  const Vec3 local = child.transform().localPosition();
  // The steps undone in reverse: (10, 4) less (10, 0) is (0, 4), turned back to (4, 0), halved to
  // (2, 0).
  EXPECT_NEAR(local.x, 2.0f, 1e-5);
  EXPECT_NEAR(local.y, 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(local.z, 1.0f);
}
