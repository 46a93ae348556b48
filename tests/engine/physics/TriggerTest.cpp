/*
 * Moves, reshapes, disables and destroys overlapping objects and checks which trigger enter and
 * exit calls follow. TriggerLog components write each call into the shared journal as
 * "listener.event:other", and the tests compare that list including its order. Changes made
 * between frames show up in the journal once Frames has run, so most tests change something, step,
 * then compare. Objects without a TriggerLog take part in contacts but leave no line.
 */
#include "PhysicsFixture.h"
#include "engine/core/Scene.h"

using engine::Collider2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using test_physics::PhysicsTest;
using test_physics::TriggerLog;
using Journal = std::vector<std::string>;

namespace {

class TriggerTest : public PhysicsTest {
 protected:
  // A trigger zone at x = 3 and a listening mover at x = 0.
  engine::Rigidbody2D& ZoneAndMover(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    // The zone spans x = 2.5 to 3.5. Both sides get a log, so one contact gives two lines, the
    // zone's first.
    auto& zone = StaticBox("Zone", {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
    zone.gameObject().AddComponent<TriggerLog>(journal);
    auto& mover = Mover("Mover", {0.0f, 0.0f}, type);
    mover.gameObject().AddComponent<TriggerLog>(journal);
    return mover;
  }
};

class TriggerByBodyTypeTest : public TriggerTest, public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(TriggerByBodyTypeTest, PassingThroughAZoneEntersAndExitsOnceOnBothSides) {
  auto& mover = ZoneAndMover(GetParam());
  // At speed 4 the mover is at x = 2 after 30 frames and at x = 6 after 90, which makes a frame
  // 1/60 s. The first check therefore falls at the near edge of the zone and the second well
  // behind it.
  mover.setVelocity({4.0f, 0.0f});
  Frames(30);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover", "Mover.enter:Zone"}));
  Frames(60);
  // The whole journal is compared, so a repeated enter during the frames spent inside the zone
  // would fail here.
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover", "Mover.enter:Zone", "Zone.exit:Mover", "Mover.exit:Zone"}));
  // The zone never pushed the mover.
  EXPECT_NEAR(PositionOf(mover).x, 6.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerByBodyTypeTest,
                         ::testing::Values(RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic),
                         [](const auto& testCase) {
                           return testCase.param == RigidbodyType2D::Dynamic ? "Dynamic" : "Kinematic";
                         });

TEST_F(TriggerTest, TriggerOnAMovingBodyMeetsStaticSolids) {
  auto& wall = StaticBox("Wall", {3.0f, 0.0f}, {1.0f, 1.0f});
  wall.gameObject().AddComponent<TriggerLog>(journal);
  auto& mover = Mover("Mover", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
  // Here the moving side is the trigger and the wall is solid, the reverse of ZoneAndMover. The
  // wall's log must still hear the enter.
  mover.gameObject().GetComponent<Collider2D>()->setIsTrigger(true);
  mover.setVelocity({4.0f, 0.0f});
  // 45 frames at speed 4 put the mover at x = 3, the wall's centre, so the contact is still open
  // and no exit is expected.
  Frames(45);
  EXPECT_EQ(journal, (Journal{"Wall.enter:Mover"}));
}

TEST_F(TriggerTest, TwoStaticShapesNeverTrigger) {
  StaticBox("Zone", {0.0f, 0.0f}, {2.0f, 2.0f}, "Default", true).gameObject().AddComponent<TriggerLog>(journal);
  // The rock spans x = 0 to 1 and lies inside the zone's -1 to 1, so the silence comes from both
  // being static and not from a gap.
  StaticBox("Rock", {0.5f, 0.0f}, {1.0f, 1.0f}).gameObject().AddComponent<TriggerLog>(journal);
  Frames(5);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, SolidShapesRestingTogetherSendNoTriggerCalls) {
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f}).gameObject().AddComponent<TriggerLog>(journal);
  auto& mover = Mover("Mover", {0.0f, 0.0f});
  mover.gameObject().AddComponent<TriggerLog>(journal);
  // The wall's face is at 1.5 and one second at speed 5 would cover 5 units, so the two do meet.
  // Solid contacts must stay out of the journal.
  mover.setVelocity({5.0f, 0.0f});
  Frames(60);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, DisablingAColliderEndsItsContactAtOnce) {
  auto& mover = ZoneAndMover();
  // Placing the mover straight into the zone opens the contact in the next frame, without a flight
  // towards it.
  mover.transform().setPosition({3.0f, 0.0f, 0.0f});
  Frames(1);
  ASSERT_EQ(journal.size(), 2u);
  journal.clear();

  auto* collider = mover.gameObject().GetComponent<Collider2D>();
  // The collider leaves the simulation immediately, while the exit calls are expected after the
  // next frame. The object stays active, so both sides hear them.
  collider->setEnabled(false);
  EXPECT_FALSE(collider->isSimulated());
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Zone.exit:Mover", "Mover.exit:Zone"}));
  Frames(10);
  // Ten more frames must not send the exit a second time.
  EXPECT_EQ(journal.size(), 2u);

  collider->setEnabled(true);
  Frames(1);
  // Enabling the collider inside the zone counts as a new enter. The mover's line comes last
  // because the zone is told first.
  EXPECT_EQ(journal.back(), "Mover.enter:Zone");
}

TEST_F(TriggerTest, DeactivatedObjectTouchesNothingAndOnlyTheOtherSideHearsTheExit) {
  auto& mover = ZoneAndMover();
  mover.transform().setPosition({3.0f, 0.0f, 0.0f});
  Frames(1);
  journal.clear();

  // Unlike a disabled collider, an inactive object gets no calls, so the mover's own exit line is
  // missing.
  mover.gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Zone.exit:Mover"}));

  // Moving back and forth through the zone while inactive does nothing.
  journal.clear();
  mover.transform().setPosition({0.0f, 0.0f, 0.0f});
  Frames(1);
  mover.transform().setPosition({3.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ObjectCreatedInactiveNeverCollides) {
  StaticBox("Wall", {2.0f, 0.0f}, {1.0f, 10.0f}, "Default", true).gameObject().AddComponent<TriggerLog>(journal);
  engine::GameObject& ghost = Object("Ghost", {2.0f, 0.0f});
  // Deactivated before the body and circle are added, so neither may join the simulation although
  // the ghost sits at the wall's centre. Activating it later has to bring both in.
  ghost.SetActive(false);
  ghost.AddComponent<engine::Rigidbody2D>();
  ghost.AddComponent<engine::CircleCollider2D>(0.5f);
  Frames(5);
  EXPECT_TRUE(journal.empty());
  ghost.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Wall.enter:Ghost"}));
}

// Destroys the other object, and optionally itself, on the first enter.
struct Eraser : engine::Component {
  bool alsoSelf;
  explicit Eraser(bool self) : alsoSelf(self) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    // The destroyed object must stay readable until the running round of calls is over, because
    // later listeners still receive it as their other object.
    gameObject().scene().Destroy(other.gameObject());
    if (alsoSelf) gameObject().scene().Destroy(gameObject());
  }
};

TEST_F(TriggerTest, DestroyingObjectsFromACallbackIsSafe) {
  // Three zones overlapping the mover at once: the first call destroys it.
  for (int i = 0; i < 3; ++i) {
    auto& zone = StaticBox("Zone" + std::to_string(i), {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
    // Only Zone0 destroys itself as well. Its Eraser is added before its log, and the journal
    // expects no Zone0 line, so a destroyed object's remaining components are skipped. The other
    // two zones destroy the mover again, which has to be harmless.
    zone.gameObject().AddComponent<Eraser>(i == 0);
    zone.gameObject().AddComponent<TriggerLog>(journal);
  }
  auto& mover = Mover("Mover", {3.0f, 0.0f});
  mover.gameObject().AddComponent<TriggerLog>(journal);
  Frames(3);
  EXPECT_EQ(runtime.scene().FindObject("Mover"), nullptr);
  EXPECT_EQ(runtime.scene().FindObject("Zone0"), nullptr);
  // Zone0 went with the mover; the others were told the mover entered and left.
  EXPECT_EQ(journal, (Journal{"Zone1.enter:Mover", "Zone2.enter:Mover", "Zone1.exit:Mover", "Zone2.exit:Mover"}));
}

// Deactivates the object it hears about.
struct Hider : engine::Component {
  // Runs in the middle of delivering enters, so the mover is already inactive when the remaining
  // listeners are called.
  void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggerTest, EveryEnterIsMatchedByOneExitWhenACallbackDeactivates) {
  auto& first = StaticBox("First", {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  // Added before First's log, so the mover is hidden before any line is written. Both zones still
  // hear the enter, and each gets one exit for it. The mover's log stays silent because its object
  // is inactive.
  first.gameObject().AddComponent<Hider>();
  first.gameObject().AddComponent<TriggerLog>(journal);
  StaticBox("Second", {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true).gameObject().AddComponent<TriggerLog>(journal);
  auto& mover = Mover("Mover", {3.0f, 0.0f});
  mover.gameObject().AddComponent<TriggerLog>(journal);
  Frames(3);
  EXPECT_EQ(journal, (Journal{"First.enter:Mover", "Second.enter:Mover", "First.exit:Mover", "Second.exit:Mover"}));
}

TEST_F(TriggerTest, ExitFromAnObjectDestroyedDuringUpdateArrivesBeforeItIsFreed) {
  auto& mover = ZoneAndMover();
  mover.transform().setPosition({3.0f, 0.0f, 0.0f});
  Frames(1);
  journal.clear();
  struct Killer : engine::Component {
    // The object goes away during Update with its contact still open, so the zone's exit has to
    // come from the destruction.
    void Update() override { gameObject().scene().Destroy(gameObject()); }
  };
  mover.gameObject().AddComponent<Killer>();
  Frames(2);
  // The line contains the mover's name, so the object must still exist when the zone is told.
  EXPECT_EQ(journal, (Journal{"Zone.exit:Mover"}));
}

TEST_F(TriggerTest, ShapesOnOneBodyDoNotTriggerEachOther) {
  auto& mover = Mover("Mover", {0.0f, 0.0f});
  // The 3 by 3 sensor covers the mover's own collider, so the shapes overlap from the first frame
  // on.
  auto& sensor = mover.gameObject().AddComponent<engine::BoxCollider2D>(Vec2{3.0f, 3.0f});
  sensor.setIsTrigger(true);
  mover.gameObject().AddComponent<TriggerLog>(journal);
  Frames(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ResizingATriggerRebuildsItsShape) {
  auto& zone = StaticBox("Zone", {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  zone.gameObject().AddComponent<TriggerLog>(journal);
  Mover("Mover", {0.0f, 0.0f});
  Frames(2);
  EXPECT_TRUE(journal.empty());
  // A width of 6 around x = 3 reaches from 0 to 6 and so covers the mover's centre. With width 1
  // the zone began at 2.5.
  zone.setSize({6.0f, 1.0f});
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover"}));
}

TEST_F(TriggerTest, ScalingTheObjectScalesItsShape) {
  auto& zone = StaticBox("Zone", {3.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  zone.gameObject().AddComponent<TriggerLog>(journal);
  Mover("Mover", {0.0f, 0.0f});
  Frames(2);
  // Scale 6 times size 1 gives the same 0 to 6 span as resizing the box would.
  zone.transform().setLocalScale({6.0f, 1.0f});
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover"}));
}

TEST_F(TriggerTest, ReshapingATriggerThatStillTouchesSendsNoNewExitOrEnter) {
  auto& zone = StaticBox("Zone", {0.5f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  zone.gameObject().AddComponent<TriggerLog>(journal);
  Mover("Mover", {0.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover"}));
  for (int frame = 1; frame <= 4; ++frame) {
    // The scale grows to 1.25, 1.5, 1.75 and 2, with one frame for each step. The shape changes
    // every time while the mover stays inside it.
    zone.transform().setLocalScale({1.0f + 0.25f * static_cast<float>(frame), 1.0f});
    Frames(1);
  }
  // With the scale left at 2 the box is now 4 wide. Size and offset change within one frame and
  // must not end the contact either.
  zone.setSize({2.0f, 1.0f});
  zone.setOffset({0.1f, 0.0f});
  Frames(2);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover"}));
}

TEST_F(TriggerTest, AnObjectKeptAcrossASceneLoadHearsTheExitOfTheZoneLeftBehind) {
  auto& zone = StaticBox("Zone", {0.5f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  zone.gameObject().AddComponent<TriggerLog>(journal);
  auto& mover = Mover("Mover", {0.0f, 0.0f});
  mover.gameObject().AddComponent<TriggerLog>(journal);
  // The mover outlives the load while the zone goes with its scene, so just the mover is left to
  // hear the exit.
  mover.gameObject().DontDestroyOnLoad();
  runtime.scenes().Register("Elsewhere", [](engine::Scene&) {});
  Frames(2);
  journal.clear();
  runtime.scenes().LoadScene("Elsewhere");
  Frames(2);
  EXPECT_EQ(journal, (Journal{"Mover.exit:Zone"}));
}

TEST_F(TriggerTest, WorldGoingFirstLeavesCollidersInertUntilEnabledAgain) {
  // Created before the colliders, so they join this world and not the fixture's. Destroying it
  // first shows that they let go of it.
  auto world = std::make_unique<engine::PhysicsWorld>();
  auto& zone = StaticBox("Zone", {0.0f, 0.0f}, {1.0f, 1.0f}, "Default", true);
  zone.gameObject().AddComponent<TriggerLog>(journal);
  auto& mover = Mover("Mover", {3.0f, 0.0f});
  world.reset();
  EXPECT_FALSE(zone.isSimulated());
  // The zone has no world at this point. The new size must be kept for later without touching the
  // destroyed one.
  zone.setSize({2.0f, 2.0f});

  // Enabled again, both join the world that runs now.
  zone.gameObject().SetActive(false);
  // Switching the object off and on is what makes its collider join the current world.
  zone.gameObject().SetActive(true);
  mover.gameObject().SetActive(false);
  mover.gameObject().SetActive(true);
  EXPECT_TRUE(zone.isSimulated());
  // From x = 3 the mover reaches x = 1 after 30 frames, the edge of the zone resized to width 2.
  // With the old width the edge would be at 0.5.
  mover.setVelocity({-4.0f, 0.0f});
  Frames(30);
  EXPECT_EQ(journal, (Journal{"Zone.enter:Mover"}));
  runtime.scene().Destroy(zone.gameObject());
  Frames(1);
}

}  // namespace
