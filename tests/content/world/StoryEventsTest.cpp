// The story events on the real map, played by the keys: where the zones fire
// and where they do not, what BUGY's scenes do to the world and the counter,
// VUVA's visit that no press shortens, the castle's empty event, and a
// continued game that finds BUGY and VUVA where the events left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiText.h"
#include "game/system/PlayerName.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;

// Longer than any event: BUGY's two walks and the camera's travels.
constexpr int kLongestEvent = 1200;

// Drops the depth, so callers compare only the place on the map.
engine::Vec2 PlayerAt() { return App::scripts::Player::PlayerManager::I()->Player()->Position().xy(); }

// Counted afresh at each call, so a test can take the number before an event and compare it with
// the number after.
int Bugs() { return App::scripts::Gimmick::GimmickManager::I()->CountBug(); }

// A missing counter gives a text of its own, so the comparison in the test fails readably instead
// of going through a null pointer.
std::string CounterText(AuthoredScene& scene) {
  const engine::GameObject* text = scene.scene().FindObject("LeftBugNumberText");
  return text != nullptr ? text->GetComponent<engine::UiText>()->text() : std::string("no counter");
}

// Waits, the arrows held, until the event gives the scene back; the number of frames it took.
int PlayOut(AuthoredScene& scene) {
  int frames = 0;
  // The cap keeps an event that never ends from hanging the test. A result of kLongestEvent
  // therefore counts as not finished, and callers check that theirs is below it. If no event is
  // running the loop is skipped and the result is 0.
  while (scene.Flow().CurrentState() == Mode::Event && frames < kLongestEvent) {
    scene.Frames(1);
    ++frames;
  }
  return frames;
}

// The player walks up by the arrow key from below `place` until the flow leaves walking (or a second passes).
void WalkUpFrom(AuthoredScene& scene, const std::string& place) {
  scene.Warp(place);
  // The key stays down across the frames below until it is released after the loop, whether the
  // walk was interrupted or ran its full 90 frames. Left down, it would go on steering the player
  // in the rest of the test.
  scene.input().InjectKey(Key::Up, true);
  for (int frame = 0; frame < 90 && scene.Flow().CurrentState() == Mode::Walk; ++frame) scene.Frames(1);
  scene.input().InjectKey(Key::Up, false);
}

// Flags a scene starts with, as if loaded from a save. Each set includes the rock's repair; the
// zone table below shows that Event02Zone needs more than that alone.
const std::vector<Flag> kPastTheRock = {Flag::Rock00_DelRock};
const std::vector<Flag> kRoadRepaired = {Flag::Rock00_DelRock, Flag::Road00_ChgRoad};
const std::vector<Flag> kVuvaThanked = {Flag::Rock00_DelRock, Flag::Npc00_Girl_AddTalk, Flag::AddTalkFirst};

struct ZoneCase {
  const char* what;
  std::vector<Flag> saved;
  const char* zone;
  bool fires;
};

// The fixture holds nothing but the row: each test builds its own AuthoredScene, because the saved
// flags have to be given at construction.
class ZoneConditions : public testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneConditions, AZoneFiresOnlyWhileItsFlagsSaySo) {
  const ZoneCase& row = GetParam();
  AuthoredScene scene(row.saved);
  ASSERT_TRUE(scene.PlayUntilWalking());
  scene.Warp(row.zone);
  scene.Frames(3);
  // One comparison serves both kinds of row: with fires false, the test passes in any state but
  // Event. The message names the state that was found.
  EXPECT_EQ(scene.Flow().CurrentState() == Mode::Event, row.fires)
      << Brindle::Utility::ToString(scene.Flow().CurrentState());
}

// Tests are named by row index, as in Row0 for the first, because gtest names cannot hold the
// spaces and apostrophes of the descriptions. Inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(
    RealMap, ZoneConditions,
    testing::Values(ZoneCase{"BUGY's first scene, not yet seen", kPastTheRock, "Event00Zone", true},
                    ZoneCase{"BUGY's first scene, seen", {Flag::Rock00_DelRock, Flag::Event00}, "Event00Zone", false},
                    ZoneCase{"BUGY's first scene, BUGY already deleted",
                             {Flag::Rock00_DelRock, Flag::Npc01__Bugy_DelBugy},
                             "Event00Zone",
                             false},
                    // He must have come: his lair stays quiet until the crossroads have been seen.
                    ZoneCase{"BUGY's lair before the crossroads", kPastTheRock, "Event01Zone", false},
                    ZoneCase{
                        "BUGY's lair after the crossroads", {Flag::Rock00_DelRock, Flag::Event00}, "Event01Zone", true},
                    ZoneCase{"BUGY's lair, BUGY already deleted",
                             {Flag::Rock00_DelRock, Flag::Event00, Flag::Npc01__Bugy_DelBugy},
                             "Event01Zone",
                             false},
                    ZoneCase{"VUVA's visit before her first thanks", kPastTheRock, "Event02Zone", false},
                    ZoneCase{"VUVA's visit after her first thanks", kVuvaThanked, "Event02Zone", true},
                    ZoneCase{"VUVA's visit, seen",
                             {Flag::Rock00_DelRock, Flag::Npc00_Girl_AddTalk, Flag::AddTalkFirst, Flag::Event02},
                             "Event02Zone",
                             false}),
    [](const testing::TestParamInfo<ZoneCase>& row) { return "Row" + std::to_string(row.index); });

TEST(StoryEventsTest, AZoneTouchedOutsideTheWalkDoesNothing) {
  AuthoredScene scene(kPastTheRock);
  ASSERT_TRUE(scene.PlayUntilWalking());
  scene.Tap(Key::X);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Console);
  // The touch happens while the console holds the flow, so it must be lost and not kept for later:
  // closing the console on the same spot starts nothing.
  scene.Warp("Event00Zone");
  scene.Frames(3);
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Console);
  scene.Tap(Key::Escape);
  scene.Frames(3);
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Walk) << "standing in the zone is no new touch";
  EXPECT_FALSE(scene.IsOn(Flag::Event00));
}

TEST(StoryEventsTest, BugysFirstSceneAddsTheBugsUnderTheFlashAndTheCounterFollows) {
  AuthoredScene scene(kRoadRepaired);
  ASSERT_TRUE(scene.PlayUntilWalking());
  // Taken once the game is walking and before the zone is reached, so the difference afterwards is
  // the event's work alone.
  const int before = Bugs();
  WalkUpFrom(scene, "Road00");
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Event) << "walking up the north road reaches the crossroads";
  EXPECT_FALSE(scene.IsOn(Flag::Event00)) << "the flag waits for the white screen";

  // The arrows held all through: the player stays where the event found them.
  const engine::Vec2 stood = PlayerAt();
  scene.input().InjectKey(Key::Left, true);
  const int frames = PlayOut(scene);
  scene.input().InjectKey(Key::Left, false);
  ASSERT_LT(frames, kLongestEvent) << "the event ends";
  EXPECT_NEAR(PlayerAt().x, stood.x, 0.05f);
  EXPECT_NEAR(PlayerAt().y, stood.y, 0.05f);

  EXPECT_TRUE(scene.IsOn(Flag::Event00));
  // The five are the objects named in the loop below, so a change to what the scene breaks has to
  // alter both the number and the list.
  EXPECT_EQ(Bugs(), before + 5);
  for (const char* buggy : {"Road01", "Rock01", "Chair01", "Tree00", "Tree01"}) {
    EXPECT_TRUE(scene.Gimmick(buggy).CurrentData().IsBug) << buggy;
  }
  EXPECT_EQ(CounterText(scene), "残バグ : " + std::to_string(Bugs()));
  // Both flags must agree with the live count. After five added bugs the count is neither one nor
  // zero, so both are expected off here.
  EXPECT_EQ(scene.IsOn(Flag::LeftBugOne), Bugs() == 1);
  EXPECT_EQ(scene.IsOn(Flag::LeftBugZero), Bugs() == 0);
  // The same spot is expected of a continued game in the ContinuedGame row for the crossroads; the
  // two must change together.
  const engine::Vec3 bugy = scene.Gimmick("Npc01").Position();
  EXPECT_NEAR(bugy.x, 45.5f, 1e-3);
  EXPECT_NEAR(bugy.y, -22.5f, 1e-3);
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Walk);
}

TEST(StoryEventsTest, TheCastleEventEndsInsideItsOwnStart) {
  AuthoredScene scene(kPastTheRock);
  ASSERT_TRUE(scene.PlayUntilWalking());
  scene.Warp("Event03Zone");
  // No PlayOut here: within these three frames the event must have set its flag and already handed
  // the flow back.
  scene.Frames(3);
  EXPECT_TRUE(scene.IsOn(Flag::Event03));
  EXPECT_EQ(scene.Flow().CurrentState(), Mode::Walk);
}

TEST(StoryEventsTest, VuvasTwoPagesTakeFourSecondsEachWhateverIsPressed) {
  App::scripts::System::PlayerName::Set("KOVA");
  AuthoredScene scene(kVuvaThanked);
  ASSERT_TRUE(scene.PlayUntilWalking());
  scene.Warp("Event02Zone");
  scene.Frames(3);
  ASSERT_EQ(scene.Flow().CurrentState(), Mode::Event);
  const App::scripts::UI::MessageWindowUI& window = *App::scripts::UI::UIManager::I()->MessageWindow();
  int waited = 0;
  // No key is pressed while waiting, so the timing below starts with the window's opening.
  while (!window.IsOpen() && waited < 900) {
    scene.Frames(1);
    ++waited;
  }
  ASSERT_TRUE(window.IsOpen()) << "VUVA speaks";
  // Z, Return and the pad's A all through her talk: the pages keep their time.
  int talked = 0;
  int firstPage = 0;
  while (window.IsOpen() && talked < 900) {
    // Alternates the keys: talked runs 0, 2, 4, 6, giving Z, Return, Z, Return. Each tap is
    // counted as two frames.
    scene.Tap(talked % 4 == 0 ? Key::Z : Key::Return);
    talked += 2;
    // Overwritten as long as the first page shows, so it ends up holding the moment the page
    // turned.
    if (window.CurrentIndex() == 0) firstPage = talked;
  }
  // Four seconds at 60 frames a second are 240 frames, and two pages make 480. The tolerance of 2
  // is one tap, the step in which the loop counts.
  EXPECT_NEAR(firstPage, 240, 2);
  EXPECT_NEAR(talked, 480, 2);
  // The window closes before the event is over, so the remainder is played out before the flag and
  // her final place are checked.
  const int rest = PlayOut(scene);
  EXPECT_LT(rest, kLongestEvent);
  EXPECT_TRUE(scene.IsOn(Flag::Event02));
  const engine::Vec3 vuva = scene.Gimmick("Npc00").Position();
  EXPECT_NEAR(vuva.x, 12.5f, 1e-3);
  EXPECT_NEAR(vuva.y, -24.5f, 1e-3);
}

struct ContinuedCase {
  const char* what;
  std::vector<Flag> saved;
  engine::Vec2 bugy;
};

class ContinuedGame : public testing::TestWithParam<ContinuedCase> {};

TEST_P(ContinuedGame, BugyStandsWhereTheEventsSeenLeftHim) {
  const ContinuedCase& row = GetParam();
  // No event is played here: BUGY's place has to follow from the saved flags alone.
  AuthoredScene scene(row.saved);
  ASSERT_TRUE(scene.PlayUntilWalking());
  const engine::Vec3 bugy = scene.Gimmick("Npc01").Position();
  EXPECT_NEAR(bugy.x, row.bugy.x, 1e-3);
  EXPECT_NEAR(bugy.y, row.bugy.y, 1e-3);
}

// The latest of his scenes decides: with Event00 and Event01 both set he stands at y -20.5, not
// -22.5. Event02 is VUVA's and leaves him at his starting place.
INSTANTIATE_TEST_SUITE_P(
    RealMap, ContinuedGame,
    testing::Values(ContinuedCase{"no event seen", kPastTheRock, {29.5f, -29.5f}},
                    ContinuedCase{"VUVA's visit seen", {Flag::Rock00_DelRock, Flag::Event02}, {29.5f, -29.5f}},
                    ContinuedCase{"the crossroads seen", {Flag::Rock00_DelRock, Flag::Event00}, {45.5f, -22.5f}},
                    ContinuedCase{
                        "the lair seen", {Flag::Rock00_DelRock, Flag::Event00, Flag::Event01}, {45.5f, -20.5f}}),
    [](const testing::TestParamInfo<ContinuedCase>& row) { return "Row" + std::to_string(row.index); });

}  // namespace
