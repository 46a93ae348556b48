/*
 * Checks how the layer matrix decides which objects meet. The first tests use PhysicsLayers alone,
 * for its names, indices and symmetric pairs. The rest go through the physics world and watch
 * whether a mover is stopped by a wall or a trigger is reported, including when the matrix or an
 * object's layer changes during play.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLayers.h"

using engine::PhysicsLayers;
using engine::Vec2;
using test_physics::PhysicsTest;
using test_physics::TriggerLog;

namespace {

TEST(PhysicsLayersTest, MatrixIsSymmetricAndStartsAllColliding) {
  PhysicsLayers layers;
  EXPECT_EQ(layers.Find("Default"), 0);
  const int player = layers.IndexOf("Player");
  const int wall = layers.IndexOf("Wall");
  // Asking for a known name again must give the same index, not a new layer.
  EXPECT_EQ(layers.IndexOf("Player"), player);
  EXPECT_TRUE(layers.Collides(player, wall));
  // The pair is switched off as Wall and Player but read in both orders. A layer's pair with
  // itself is a separate entry, which the later checks switch off for Player alone.
  layers.SetCollision("Wall", "Player", false);
  EXPECT_FALSE(layers.Collides(player, wall));
  EXPECT_FALSE(layers.Collides(wall, player));
  EXPECT_TRUE(layers.Collides(player, player));
  EXPECT_TRUE(layers.Collides("Player", "Gimmick"));
  layers.SetCollision("Player", "Player", false);
  EXPECT_FALSE(layers.Collides(player, player));
  EXPECT_TRUE(layers.Collides(wall, wall));
}

TEST(PhysicsLayersTest, TooManyLayersFallBackToDefaultWithAnError) {
  PhysicsLayers layers;
  // Starts at 1 because Default already holds index 0, so the loop fills every slot that is left.
  for (int i = 1; i < PhysicsLayers::kMaxLayers; ++i) layers.IndexOf("L" + std::to_string(i));
  engine::LogCapture log;
  // The fallback index is shared with Default, and the refused name is not stored, so Find still
  // has nothing for it.
  EXPECT_EQ(layers.IndexOf("OneTooMany"), 0);
  EXPECT_TRUE(log.Contains("OneTooMany"));
  EXPECT_FALSE(layers.Find("OneTooMany").has_value());
}

struct FilterCase {
  const char* name;
  bool collide;
  float expectedX;
};
// GoogleTest finds this overload by the argument's type and prints the case name in place of raw
// bytes.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class LayerFilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LayerFilterTest, MatrixDecidesWhetherAWallBlocks) {
  physics.SetLayerCollision("Player", "Wall", GetParam().collide);
  // The wall's near face is at 2 - 0.5 = 1.5 and the mover's radius is 0.5, so a blocked centre
  // stops at 1.0. Unblocked, 4 units per second for one second gives 4.0.
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f}, "Wall");
  auto& player = Mover("Player", {0.0f, 0.0f}, engine::RigidbodyType2D::Dynamic, "Player");
  player.setVelocity({4.0f, 0.0f});
  Frames(60);
  EXPECT_NEAR(PositionOf(player).x, GetParam().expectedX, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerFilterTest,
                         ::testing::Values(FilterCase{"Colliding", true, 1.0f}, FilterCase{"Ignoring", false, 4.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(PhysicsTest, MatrixFiltersTriggersToo) {
  physics.SetLayerCollision("Gimmick", "Trigger", false);
  StaticBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, "Trigger", true).gameObject().AddComponent<TriggerLog>(journal);
  // Rock lies right inside the zone, so the matrix alone keeps it out of the journal. Player
  // overlaps too and is noted once, although two frames pass.
  Mover("Rock", {0.0f, 0.0f}, engine::RigidbodyType2D::Kinematic, "Gimmick");
  Mover("Player", {0.0f, 0.5f}, engine::RigidbodyType2D::Kinematic, "Player");
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone.enter:Player"}));
}

TEST_F(PhysicsTest, ChangingTheMatrixDuringPlayTakesEffectNextStep) {
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f}, "Wall");
  auto& player = Mover("Player", {0.0f, 0.0f}, engine::RigidbodyType2D::Dynamic, "Player");
  // The wall takes away the speed towards it, so the velocity is set again each frame; otherwise
  // the body would have no push left once the wall stops blocking.
  player.gameObject().AddComponent<test_physics::Steer>(Vec2{4.0f, 0.0f});
  Frames(30);
  EXPECT_NEAR(PositionOf(player).x, 1.0f, 0.02f);
  physics.SetLayerCollision("Player", "Wall", false);
  Frames(30);
  // From 1.0, another half second at 4 units per second leads to about 3.0, past the wall's far
  // face at 2.5.
  EXPECT_GT(PositionOf(player).x, 2.5f);
}

TEST_F(PhysicsTest, ObjectMovedToAnotherLayerIsRefiltered) {
  physics.SetLayerCollision("Player", "Ghost", false);
  auto& wall = StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f}, "Wall");
  auto& player = Mover("Player", {0.0f, 0.0f}, engine::RigidbodyType2D::Dynamic, "Player");
  player.gameObject().AddComponent<test_physics::Steer>(Vec2{4.0f, 0.0f});
  Frames(30);
  // The body is already pressing against the wall here, so the new layer must also end a contact
  // that exists, not just prevent later ones.
  wall.gameObject().setLayer("Ghost");
  Frames(30);
  EXPECT_GT(PositionOf(player).x, 2.5f);
}

}  // namespace
