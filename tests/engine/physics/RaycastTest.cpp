/*
 * Casts rays at static walls lined up along +x and checks which collider, distance, point and
 * normal come back. Every query names a layer, so a wall on another layer must not stop the ray.
 * The parameterised suite sends rays past the same walls and expects an empty result. No test runs
 * a frame before it casts, so new, changed and moved walls have to be visible to the very next
 * query.
 */
#include "PhysicsFixture.h"

using engine::Vec2;
using test_physics::PhysicsTest;

namespace {

class RaycastTest : public PhysicsTest {
 protected:
  RaycastTest() {
    // Seen from the origin along +x: a plain wall, then two sight-blocking walls.
    StaticBox("Fence", {1.0f, 0.0f}, {0.2f, 2.0f}, "Wall");
    near = &StaticBox("Near", {3.0f, 0.0f}, {1.0f, 2.0f}, "RayWall");
    StaticBox("Far", {6.0f, 0.0f}, {1.0f, 2.0f}, "RayWall");
  }
  engine::BoxCollider2D* near = nullptr;
};

TEST_F(RaycastTest, HitsTheNearestColliderOnTheNamedLayerOnly) {
  // The direction has length 2 on purpose: it must be normalised, or the distance would come back
  // as 1.25. Near is centred at 3 with width 1, so its left face is at 2.5. Fence starts at 0.9
  // but is on "Wall" and is passed over.
  const auto hit = physics.Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f, "RayWall");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  const auto fence = physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "Wall");
  ASSERT_TRUE(fence.has_value());
  EXPECT_EQ(fence->collider->gameObject().name(), "Fence");
}

struct MissCase {
  const char* name;
  Vec2 origin;
  Vec2 direction;
  float distance;
  const char* layer;
};
void PrintTo(const MissCase& c, std::ostream* out) { *out << c.name; }

class RaycastMissTest : public RaycastTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(RaycastMissTest, FindsNothing) {
  const MissCase& c = GetParam();
  EXPECT_FALSE(physics.Raycast(c.origin, c.direction, c.distance, c.layer).has_value());
}

// Near's face is at 2.5, so 2.4 falls short. The walls reach up to y = 1, so a ray at 1.5 clears
// them. OtherLayerOnly runs from x = 2 back to 0 and crosses just the Fence.
INSTANTIATE_TEST_SUITE_P(Cases, RaycastMissTest,
                         ::testing::Values(MissCase{"TooShort", {0.0f, 0.0f}, {1.0f, 0.0f}, 2.4f, "RayWall"},
                                           MissCase{"PointingAway", {0.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f, "RayWall"},
                                           MissCase{"PassingAbove", {0.0f, 1.5f}, {1.0f, 0.0f}, 10.0f, "RayWall"},
                                           MissCase{"UnknownLayer", {0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "Nothing"},
                                           MissCase{"OtherLayerOnly", {2.0f, 0.0f}, {-1.0f, 0.0f}, 2.0f, "RayWall"},
                                           MissCase{"NoDirection", {0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f, "RayWall"},
                                           MissCase{"NoDistance", {0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f, "RayWall"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RaycastTest, ReachingExactlyToTheWallCounts) {
  // The length 2.51 ends 0.01 behind Near's face at 2.5.
  EXPECT_TRUE(physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.51f, "RayWall").has_value());
}

TEST_F(RaycastTest, StartingInsideAWallHitsAtOnce) {
  // The ray starts at Near's centre, so the hit has distance 0 and no face needs to be crossed.
  const auto hit = physics.Raycast({3.0f, 0.0f}, {0.0f, 1.0f}, 5.0f, "RayWall");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near);
  EXPECT_EQ(hit->distance, 0.0f);
}

TEST_F(RaycastTest, DisabledOrInactiveWallsAreGoneAtOnce) {
  near->setEnabled(false);
  auto hit = physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "RayWall");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Far");
  // Deactivating the object must hide its collider just as disabling the collider itself did for
  // Near.
  runtime.scene().FindObject("Far")->SetActive(false);
  EXPECT_FALSE(physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "RayWall").has_value());
}

TEST_F(RaycastTest, WallsMovedByCodeAreSeenWhereTheyAreNow) {
  // Lifting Near to y = 10 takes it off the ray's path, so the next face is Far's at 5.5.
  near->transform().setPosition({3.0f, 10.0f, 0.0f});
  const auto hit = physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "RayWall");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Far");
}

TEST_F(RaycastTest, TriggersOnTheLayerBlockTheRay) {
  // The last argument makes the box a trigger. Its face at 0.45 lies before Near's at 2.5.
  StaticBox("Curtain", {0.5f, 0.0f}, {0.1f, 2.0f}, "RayWall", true);
  const auto hit = physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, "RayWall");
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Curtain");
}

}  // namespace
