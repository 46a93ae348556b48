// Whether a body moved by some shift would meet a solid shape: what a mover asks before it steers.
#include "PhysicsFixture.h"

using engine::Vec2;
using test_physics::PhysicsTest;

namespace {

// Sets a box among three obstacles, of which only the wall should stop it. The other two differ
// from it in one respect each: the zone is a trigger on the wall's own layer, and the ghost is on
// a layer the mover is set not to collide with.
class BlockedTest : public PhysicsTest {
 protected:
  // A 1 x 1 box body whose right side is 0.5 from a wall's left side at x = 1.
  BlockedTest() {
    StaticBox("Wall", {1.5f, 0.0f}, {1.0f, 4.0f}, "Wall");
    // The last argument makes it a trigger. Its right side is at x = -1, as far from the box as
    // the wall is.
    StaticBox("Zone", {-1.5f, 0.0f}, {1.0f, 4.0f}, "Wall", true);
    StaticBox("Ghost", {0.0f, 1.5f}, {4.0f, 1.0f}, "Ghost");
    engine::GameObject& object = Object("Box", {0.0f, 0.0f}, "Mover");
    object.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic).setFixedRotation(true);
    box = &object.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 1.0f});
    physics.SetLayerCollision("Mover", "Ghost", false);
    Frames(1);
  }
  // Belongs to its game object; the fixture only points at it.
  engine::BoxCollider2D* box = nullptr;
};

// The shift is measured from where the box stands, and the name becomes the test's suffix, so it
// must be unique and fit for an identifier.
struct Case {
  const char* name;
  Vec2 shift;
  float clearance;
  bool blocked;
};
// gtest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BlockedCaseTest : public BlockedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BlockedCaseTest, AnswersForTheMovedShape) {
  const Case& c = GetParam();
  EXPECT_EQ(physics.Blocked(*box, c.shift, c.clearance), c.blocked);
}

// The box's right side ends at 0.5 + shift.x and the wall starts at 1. Touching counts as blocked;
// a shift of 0.48 leaves 0.02, inside the clearance of 0.025, and 0.47 leaves 0.03, outside it.
// Past the wall's end, the box's bottom is at 2.6 - 0.5 = 2.1, above the wall's top at 2. A
// straight sweep there would clip the corner, so the answer concerns the end position and not the
// way to it.
INSTANTIATE_TEST_SUITE_P(Cases, BlockedCaseTest,
                         ::testing::Values(Case{"WhereItStands", {0.0f, 0.0f}, 0.0f, false},
                                           Case{"IntoTheWall", {0.6f, 0.0f}, 0.0f, true},
                                           Case{"FlushWithTheWall", {0.5f, 0.0f}, 0.0f, true},
                                           Case{"ShortOfTheWall", {0.45f, 0.0f}, 0.0f, false},
                                           Case{"WithinTheClearance", {0.48f, 0.0f}, 0.025f, true},
                                           Case{"BeyondTheClearance", {0.47f, 0.0f}, 0.025f, false},
                                           Case{"IntoATrigger", {-0.6f, 0.0f}, 0.0f, false},
                                           Case{"IntoALayerItDoesNotMeet", {0.0f, 0.6f}, 0.0f, false},
                                           Case{"PastTheWallsEnd", {0.6f, 2.6f}, 0.0f, false}),
                         [](const auto& testCase) { return testCase.param.name; });

// No frame runs between the move and the questions, so the answer must come from the object's
// present position. The wall's left side is now at 2.5: the box reaches 1.1 with the first shift
// and 2.6 with the second.
TEST_F(BlockedTest, AShapeMovedByCodeIsMetWhereItIsNow) {
  runtime.scene().FindObject("Wall")->transform().setPosition({3.0f, 0.0f, 0.0f});
  EXPECT_FALSE(physics.Blocked(*box, {0.6f, 0.0f}));
  EXPECT_TRUE(physics.Blocked(*box, {2.1f, 0.0f}));
}

// The same shift is blocked while the collider is enabled.
TEST_F(BlockedTest, AColliderOutOfTheWorldMeetsNothing) {
  box->setEnabled(false);
  EXPECT_FALSE(physics.Blocked(*box, {0.6f, 0.0f}));
}

}  // namespace
