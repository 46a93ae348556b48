/*
 * Checks how bodies and their game objects move together as frames are run. Most tests place a
 * body, give it a velocity or a Steer component, run frames and compare the object's position with
 * simple arithmetic: 60 default frames make one second. Walls are placed so that a circle of
 * radius 0.5 has one known place to stop. Others move an object by code, disable its body or hang
 * it under a parent, and check that transform and body still agree. Tolerances allow for rounding
 * and for the slack of a contact.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/ShapeLimits.h"

using engine::RigidbodyType2D;
using engine::Vec2;
using test_physics::PhysicsTest;
using test_physics::Steer;

namespace {

// The expected value is a position, not a distance: each body starts at (1, 1).
struct VelocityCase {
  const char* name;
  RigidbodyType2D type;
  Vec2 expectedAfterOneSecond;
};
// Lets gtest print the case's name rather than its bytes.
void PrintTo(const VelocityCase& c, std::ostream* out) { *out << c.name; }

class VelocityTest : public PhysicsTest, public ::testing::WithParamInterface<VelocityCase> {};

// In one second (3, -1.5) leads from (1, 1) to (4, -0.5). The static body is given the same
// velocity and must ignore it.
TEST_P(VelocityTest, VelocityMovesTheObjectByFrameTime) {
  auto& body = Mover("Body", {1.0f, 1.0f}, GetParam().type);
  body.setVelocity({3.0f, -1.5f});
  Frames(60);
  const Vec2 expected = GetParam().expectedAfterOneSecond;
  EXPECT_NEAR(PositionOf(body).x, expected.x, 1e-3f);
  EXPECT_NEAR(PositionOf(body).y, expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, VelocityTest,
                         ::testing::Values(VelocityCase{"Dynamic", RigidbodyType2D::Dynamic, {4.0f, -0.5f}},
                                           VelocityCase{"Kinematic", RigidbodyType2D::Kinematic, {4.0f, -0.5f}},
                                           VelocityCase{"Static", RigidbodyType2D::Static, {1.0f, 1.0f}}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(PhysicsTest, FrameLengthDoesNotChangeTheOutcome) {
  // The same simulated second in 60, 30 and uneven frames lands on the same spot.
  const double lengths[][4] = {{1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60},
                               {1.0 / 30, 1.0 / 30, 1.0 / 30, 1.0 / 30},
                               {1.0 / 20, 1.0 / 60, 1.0 / 30, 1.0 / 60}};
  // In the order of the patterns, so the first entry, from frames of 1/60, is what the other two
  // are measured against.
  std::vector<Vec2> ends;
  for (const auto& pattern : lengths) {
    auto& body = Mover("Body", {0.0f, 0.0f});
    body.setVelocity({2.0f, 1.0f});
    double elapsed = 0.0;
    // The small margin stops a sum that rounds to just under 1 from earning one more frame, which
    // would put x at least 2/60 too far. The uneven pattern makes 7/60 a round, so eight rounds
    // and two more frames add up to exactly 60/60.
    for (int i = 0; elapsed < 1.0 - 1e-9; i = (i + 1) % 4) {
      runtime.StepFrame(pattern[i]);
      elapsed += pattern[i];
    }
    ends.push_back(PositionOf(body));
    // The position has been read by now, and the next pattern starts again from the origin with a
    // body of its own.
    runtime.scene().Destroy(body.gameObject());
  }
  EXPECT_NEAR(ends[0].x, 2.0f, 1e-3f);
  EXPECT_NEAR(ends[1].x, ends[0].x, 1e-4f);
  EXPECT_NEAR(ends[2].x, ends[0].x, 1e-4f);
  EXPECT_NEAR(ends[2].y, ends[0].y, 1e-4f);
}

// Frames still run at scale 0, but no time passes in them, so the comparison can be exact. The
// velocity is kept: half a second at scale 1 gives 5 * 0.5 = 2.5.
TEST_F(PhysicsTest, ZeroTimeScaleHoldsBodiesStill) {
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.setVelocity({5.0f, 0.0f});
  runtime.clock().setTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(PositionOf(body), Vec2(0.0f, 0.0f));
  runtime.clock().setTimeScale(1.0f);
  Frames(30);
  EXPECT_NEAR(PositionOf(body).x, 2.5f, 1e-3f);
}

// Unhindered, two seconds would take the body to (12, 6). The wall may take the x part but none of
// the y part.
TEST_F(PhysicsTest, DynamicBodySlidesAlongAWallWithoutPassingThrough) {
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 40.0f});
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.gameObject().AddComponent<Steer>(Vec2{6.0f, 3.0f});
  float furthestX = 0.0f;
  for (int i = 0; i < 120; ++i) {
    runtime.StepFrame();
    // Followed in every frame, because a body that sank into the wall and was pushed out again
    // would look right at the end.
    furthestX = std::max(furthestX, PositionOf(body).x);
  }
  // The wall's face is at x = 1.5 and the circle's radius 0.5.
  EXPECT_LE(furthestX, 1.0f + 0.02f);
  EXPECT_NEAR(PositionOf(body).x, 1.0f, 0.02f);
  // Pressing into the wall costs no speed along it.
  EXPECT_NEAR(PositionOf(body).y, 6.0f, 0.1f);
}

// At 90 units a second the body covers 1.5 in a frame, fifteen times the wall's thickness.
// Checking overlaps at the end of each step alone could miss the wall.
TEST_F(PhysicsTest, FastBodyDoesNotTunnelThroughAThinWall) {
  StaticBox("Wall", {3.0f, 0.0f}, {0.1f, 10.0f});
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.gameObject().AddComponent<Steer>(Vec2{90.0f, 0.0f});
  Frames(30);
  EXPECT_LT(PositionOf(body).x, 3.0f);
}

// The new position wins over the one the simulation had reached, and the velocity carries on from
// there: 10 + 1 = 11 after a second.
TEST_F(PhysicsTest, MovingTheObjectByCodeTeleportsItsBody) {
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.setVelocity({1.0f, 0.0f});
  Frames(1);
  body.transform().setPosition({10.0f, 5.0f, 2.0f});
  Frames(60);
  EXPECT_NEAR(PositionOf(body).x, 11.0f, 1e-3f);
  EXPECT_NEAR(PositionOf(body).y, 5.0f, 1e-3f);
  // Depth is the drawing order and stays the object's own.
  EXPECT_EQ(body.transform().position().z, 2.0f);
}

// The wall is moved before the first frame. Left at x = 10 it would let the body travel the full 5
// units; at x = 2 its face stops the circle's centre at 1.5 - 0.5 = 1.
TEST_F(PhysicsTest, StaticColliderFollowsItsObjectWhenMovedByCode) {
  auto& wall = StaticBox("Wall", {10.0f, 0.0f}, {1.0f, 10.0f});
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.gameObject().AddComponent<Steer>(Vec2{5.0f, 0.0f});
  wall.transform().setPosition({2.0f, 0.0f, 0.0f});
  Frames(60);
  EXPECT_NEAR(PositionOf(body).x, 1.0f, 0.02f);
}

// During the step that makes the move, the velocity adds nothing: x stays within 0.0001 of 0,
// where one frame of it would add about 0.0167. Afterwards it applies again and gives 1 in a
// second.
TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  auto& body = Mover("Body", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
  body.setVelocity({1.0f, 0.0f});
  body.MovePosition({0.0f, 2.0f});
  Frames(1);
  EXPECT_NEAR(PositionOf(body).x, 0.0f, 1e-4f);
  EXPECT_NEAR(PositionOf(body).y, 2.0f, 1e-4f);
  EXPECT_EQ(body.velocity(), Vec2(1.0f, 0.0f));
  Frames(60);
  EXPECT_NEAR(PositionOf(body).x, 1.0f, 1e-3f);
}

// The target would put the circle's edge at 1.4 + 0.5 = 1.9, inside the wall that begins at 1.5.
// The body therefore has to stop near 1, short of where it was sent.
TEST_F(PhysicsTest, MovePositionIsBlockedByWallsForDynamicBodies) {
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f});
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.MovePosition({1.4f, 0.0f});
  Frames(10);
  EXPECT_LE(PositionOf(body).x, 1.02f);
}

// The collider exists without a body at first and is taken over when one is added. Stopping at 1
// instead of reaching 5 shows that the shape really travels with the body and still collides.
TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyRidesOnIt) {
  engine::GameObject& object = Object("Body", {0.0f, 0.0f});
  auto& collider = object.AddComponent<engine::CircleCollider2D>(0.5f);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f});
  body.setVelocity({5.0f, 0.0f});
  Frames(60);
  EXPECT_NEAR(PositionOf(body).x, 1.0f, 0.02f);
}

// While its body is disabled, the collider belongs to none yet stays in the simulation.
TEST_F(PhysicsTest, DisabledRigidbodyLeavesAStaticCollider) {
  auto& body = Mover("Body", {0.0f, 0.0f});
  auto* collider = body.gameObject().GetComponent<engine::Collider2D>();
  body.setVelocity({1.0f, 0.0f});
  body.setEnabled(false);
  Frames(30);
  EXPECT_EQ(PositionOf(body), Vec2(0.0f, 0.0f));
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_TRUE(collider->isSimulated());
  body.setEnabled(true);
  Frames(60);
  // The velocity survives the pause.
  EXPECT_NEAR(PositionOf(body).x, 1.0f, 1e-3f);
}

// The simulation works in world coordinates, and the result is turned back into a local position
// under the parent. Written back as it is, a world x of 10 would become a local one and the child
// would appear at 20.
TEST_F(PhysicsTest, ChildObjectsAreMovedInWorldSpace) {
  engine::GameObject& parent = Object("Parent", {10.0f, 0.0f});
  engine::GameObject& child = runtime.scene().CreateObject("Child", &parent);
  auto& body = child.AddComponent<engine::Rigidbody2D>();
  body.setVelocity({0.0f, 1.0f});
  Frames(60);
  EXPECT_NEAR(child.transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(child.transform().position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(child.transform().localPosition().x, 0.0f, 1e-4f);
}

}  // namespace

namespace {

// A world built from a file keeps to this many shapes; so many still simulate, even all in one place
// where a body touches every one of them (some 50,000 crash Box2D there).
TEST_F(PhysicsTest, TheMostShapesAWorldIsBuiltWithStillSimulate) {
  // One less than the limit, as the mover's own circle is the last shape.
  const int walls = static_cast<int>(engine::kMaxShapes) - 1;
  for (int i = 0; i < walls; ++i) StaticBox("Wall", {0.0f, 10.0f}, {64.0f, 1.0f});
  auto& body = Mover("Body", {0.0f, 0.0f});
  body.gameObject().AddComponent<Steer>(Vec2{0.0f, 6.0f});
  // Two seconds at 6 units would reach y = 12 if nothing held the body back.
  Frames(120);
  // The walls span y 9.5 to 10.5; the body's radius is 0.5.
  EXPECT_NEAR(PositionOf(body).y, 9.0f, 0.05f);
}

}  // namespace
