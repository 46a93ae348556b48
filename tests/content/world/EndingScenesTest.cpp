// The ending scenes on the authored world: who is moved where, who says what
// while which credits show, and how long each scene lasts, step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiText.h"
#include "game/effects/FadeManager.h"
#include "game/ending/EndingSprite.h"
#include "game/ending/scenes/EndingController00.h"
#include "game/ending/scenes/EndingController01.h"
#include "game/ending/scenes/EndingController02.h"
#include "game/ending/scenes/EndingController03.h"
#include "game/ending/scenes/EndingController04.h"
#include "game/ending/scenes/EndingController05.h"
#include "game/ending/scenes/EndingController06.h"
#include "game/ending/scenes/EndingWaterPool.h"
#include "game/system/PlayerName.h"
#include "game/system/TextTable.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using Define::Flag;
using Define::TextID;
using namespace App::scripts::Ending;
using App::scripts::UI::EndingConsoleWindowUI;
using StaffRoll = EndingConsoleWindowUI::StaffRoll;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

// One message as it stood on screen, speaker and words together, so two speakers saying the same
// words still count as two lines.
struct Line {
  std::string name;
  std::string text;
  // Play uses this to tell a new line from one still showing, and the tests use it to compare
  // whole conversations in order.
  bool operator==(const Line&) const = default;
};
// Lets a failed comparison print the conversation as readable text.
std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.name << ": " << line.text; }

// Builds the expected line from the text table, so a reworded message does not break the tests;
// only the choice of speaker and text is pinned.
Line Says(TextID name, TextID text) { return {std::string(Define::ToText(name)), std::string(Define::ToText(text))}; }

// What a scene showed while it played: the lines as they came up, the
// credits as they faded in, and its length in steps.
struct Played {
  // In order of appearance, with a line that stays up for many steps held once; a line that
  // returned after another would be entered again.
  std::vector<Line> lines;
  std::vector<StaffRoll> credits;
  // Frames run after the scene's Play call, at 60 to the second.
  int steps = 0;
};

// The name is the title's to set, before the game scene is built.
App::scripts::Player::PlayerBehaviour& ThePlayer() { return *App::scripts::Player::PlayerManager::I()->Player(); }
EndingConsoleWindowUI& TheStaffRoll() { return *App::scripts::UI::UIManager::I()->EndingConsole(); }

// Builds a fresh world for each test and walks it to a settled state, so that Play measures one
// ending scene on its own, without the director choosing or chaining scenes.
class EndingScenesTest : public ::testing::Test {
 protected:
  explicit EndingScenesTest(std::initializer_list<Flag> saved = {Flag::Rock00_DelRock}) : scene_(saved) {
    scene_.Frames(40);  // the load and the fade in
  }

  // The authored world must hold a scene of this type, since the result is dereferenced at once.
  template <class Scene>
  Scene& Find() {
    return *scene_.scene().FindObjectOfType<Scene>();
  }

  // Gives an empty string both for an object that is missing and for one hidden through a parent,
  // so Play reads a closed message window as no line at all. An active object must carry a UiText.
  std::string Shown(const std::string& name) {
    engine::GameObject* object = scene_.scene().FindObject(name);
    return object != nullptr && object->activeInHierarchy() ? object->GetComponent<engine::UiText>()->text() : "";
  }

  // Plays `ending` from a white screen to its end (at most `limit` steps).
  template <class Scene>
  Played Play(Scene& ending, int limit = 60 * 40) {
    // A fade of zero length puts the white up at once, and the frame after it lets that settle
    // before the scene starts. That frame is not counted in the steps.
    App::scripts::System::FadeManager::I()->FadeIn(
        0.0f, [] {}, engine::Color::White());
    scene_.Frames(1);
    Played played;
    ending.Play();
    // Read after the scene's Play call but before its first frame, so only a change into ToName
    // during the counted steps enters a credit.
    EndingConsoleWindowUI::State rollWas = TheStaffRoll().CurrentState();
    // The default limit is 2400 steps, or 40 s, well above the longest scene here (24 s and 24
    // steps, 1464 in all). Reaching it raises no failure here; each caller's check on the step
    // count catches a scene that never ends.
    while (!ending.IsEnd() && played.steps < limit) {
      scene_.Frames(1);
      ++played.steps;
      const Line line{Shown("MessageName"), Shown("MessageText")};
      // Any change of name or text adds an entry, so a message that grew letter by letter would
      // show up as many lines. Empty text adds nothing, which also skips the gaps between
      // messages.
      if (!line.text.empty() && (played.lines.empty() || !(played.lines.back() == line))) played.lines.push_back(line);
      const EndingConsoleWindowUI::State roll = TheStaffRoll().CurrentState();
      // A credit counts on the step the roll enters ToName, not while it stays there. Two credits
      // in one scene are therefore both seen only if the roll leaves ToName between them.
      if (roll == EndingConsoleWindowUI::State::ToName && rollWas != roll && TheStaffRoll().Roll() != StaffRoll::None) {
        played.credits.push_back(TheStaffRoll().Roll());
      }
      // Must follow the comparison above, or no change of state would ever be noticed.
      rollWas = roll;
    }
    return played;
  }

  // Meant for the actors, while Point below takes the scenes' named markers; both look the object
  // up by name and need it to exist.
  engine::Vec2 At(const std::string& gimmick) {
    return scene_.scene().FindObject(gimmick)->transform().position().xy();
  }
  engine::Vec2 Point(const std::string& name) { return scene_.scene().FindObject(name)->transform().position().xy(); }
  engine::Vec2 Camera() { return App::scripts::System::CameraManager::I()->Position(); }
  // Passes the marker through the camera's own Limit, since the camera may not rest exactly on the
  // marker; the tests then compare with the position it is allowed to take.
  engine::Vec2 CameraAt(const std::string& point) {
    const auto& camera = *App::scripts::System::CameraManager::I();
    return camera.Limit(Point(point));
  }

  // Declared before scene_ because members are built in order of declaration: the name has to be
  // set when the world loads, and it outlives the world on the way out.
  PlayerNamed name_{"KOVA"};
  AuthoredScene scene_;
};

// 12 steps are 0.2 s, allowed either way over a whole scene rather than for each wait.
constexpr int kSlack = 12;  // each fade and wait may end a step late

TEST_F(EndingScenesTest, AtThePoolTheCameraRestsWhileTheThreeWalkTheirPathsInSilence) {
  auto& pool = Find<EndingWaterPool>();
  const Played played = Play(pool);
  EXPECT_NEAR(played.steps, 12 * 60, kSlack) << "12 s";
  // The message is only evaluated when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(played.lines.empty()) << played.lines.front();
  EXPECT_TRUE(played.credits.empty());
  EXPECT_EQ(Camera(), CameraAt("EndingWaterPool/_CameraPos"));
  EXPECT_EQ(At("Npc04"), Point("EndingWaterPool/_Otto/2")) << "JADE at the end of his path";
  EXPECT_EQ(At("Npc09"), Point("EndingWaterPool/_Queen/1"));
  EXPECT_EQ(At("Npc06"), Point("EndingWaterPool/_Gard/1"));
}

TEST_F(EndingScenesTest, TheMotherAndHerChildTalkUnderTheDirectorsCreditsAndTheCounterGoes) {
  // Opened first, so that finding the counter inactive at the end shows the scene closed it.
  App::scripts::UI::UIManager::I()->LeftBugNumber()->Open();
  const Played played = Play(Find<EndingController01>());
  EXPECT_NEAR(played.steps, 12 * 60, kSlack);
  EXPECT_EQ(played.lines, (std::vector<Line>{Says(TextID::Npc02_Name, TextID::Ending_01_00),
                                             Says(TextID::Npc03_Name, TextID::Ending_01_01)}));
  EXPECT_EQ(played.credits, std::vector<StaffRoll>{StaffRoll::DirectorAndStory});
  EXPECT_FALSE(scene_.scene().FindObject("LeftBugNumber")->activeInHierarchy()) << "the counter leaves";
  EXPECT_EQ(Camera(), CameraAt("EndingController01/_CameraPos"));
  EXPECT_EQ(TheStaffRoll().CurrentState(), EndingConsoleWindowUI::State::None) << "closed at the end";
}

TEST_F(EndingScenesTest, TheHusbandWalksHomeToHisWifeAndSaysHeIsBack) {
  const Played played = Play(Find<EndingController02>());
  // The walk takes 2 s for 4 units, 2 units a second, so the whole comes to 480 + 120 = 600 steps.
  EXPECT_NEAR(played.steps, 8 * 60 + 2 * 60, kSlack) << "8 s and a walk of 4 units";
  EXPECT_EQ(played.lines, std::vector<Line>{Says(TextID::Npc04_Name, TextID::Ending02_00)});
  EXPECT_EQ(played.credits, std::vector<StaffRoll>{StaffRoll::GraphicAndDesign});
  EXPECT_EQ(At("Npc04"), Point("EndingController02/_OttoPos01"));
  // This marker's name has two leading underscores, unlike its neighbours; the lookup goes by the
  // exact name.
  EXPECT_EQ(At("Npc05"), Point("EndingController02/__WifePos00"));
  EXPECT_EQ(Camera(), CameraAt("EndingController02/_CameraPos"));
}

TEST_F(EndingScenesTest, TheGuardAndHisWifeTalkOfHisLetterUnderTheProgramThenThePuzzleCredits) {
  auto& guard = Find<EndingController03>();
  const Played played = Play(guard);
  EXPECT_NEAR(played.steps, 14 * 60 + 2 * 60, kSlack);
  EXPECT_EQ(played.lines, (std::vector<Line>{Says(TextID::Npc07_Name, TextID::Ending03_00),
                                             Says(TextID::Npc06_Name, TextID::Ending03_01),
                                             Says(TextID::Npc07_Name, TextID::Ending03_02)}));
  // The order matters as well as the pair: the vectors are compared element by element.
  EXPECT_EQ(played.credits, (std::vector<StaffRoll>{StaffRoll::ProgramAndSoundAndDialog, StaffRoll::MysteryDesign}));
  EXPECT_EQ(At("Npc06"), Point("EndingController03/_GardPos01"));
  EXPECT_EQ(At("Npc07"), Point("EndingController03/_GardWifePos00"));
  EXPECT_EQ(TheStaffRoll().CurrentState(), EndingConsoleWindowUI::State::None) << "closed before its End";
}

TEST_F(EndingScenesTest, TheQueenRunsIntoTheKingTheCameraShakesAndTheyMakeUp) {
  const Played played = Play(Find<EndingController04>());
  // 4 units at 10 a second take 0.4 s, or 24 steps, on top of 1440.
  EXPECT_NEAR(played.steps, 24 * 60 + 24, kSlack) << "24 s and a run of 4 units at 10 a second";
  // Npc09 speaks twice running; the two are kept apart because their texts differ.
  EXPECT_EQ(played.lines,
            (std::vector<Line>{
                Says(TextID::Npc08_Name, TextID::Ending04_00), Says(TextID::Npc09_Name, TextID::Ending04_01),
                Says(TextID::Npc08_Name, TextID::Ending04_02), Says(TextID::Npc09_Name, TextID::Ending04_03),
                Says(TextID::Npc09_Name, TextID::Ending04_04), Says(TextID::Npc08_Name, TextID::Ending04_05)}));
  EXPECT_EQ(played.credits, (std::vector<StaffRoll>{StaffRoll::Debug, StaffRoll::JamEdition}));
  EXPECT_EQ(At("Npc09"), Point("EndingController04/_QueenPos01"));
  EXPECT_EQ(At("Npc08"), Point("EndingController04/_KingPos00"));
  EXPECT_EQ(Camera(), CameraAt("EndingController04/_CameraPos")) << "back in place after the shake";
}

// The glints on the pool the walkers pass blink, each on a beat of its own.
TEST_F(EndingScenesTest, ThePoolsGlintsBlinkEachOnItsOwnBeat) {
  // Reads the renderer's enabled flag rather than the object's active state, as the blink switches
  // only the picture.
  auto glintShown = [this](int glint) {
    return scene_.scene()
        .FindObject("WaterGlint" + std::to_string(glint))
        ->GetComponent<engine::SpriteRenderer>()
        ->enabled();
  };
  // Counts switches both on and off, so one full blink adds two.
  std::vector<int> changes(3, 0);
  std::vector<bool> was;
  for (int glint = 0; glint < 3; ++glint) {
    was.push_back(glintShown(glint));
  }
  for (int frame = 0; frame < 6 * 60; ++frame) {
    scene_.Frames(1);
    for (int glint = 0; glint < 3; ++glint) {
      const bool now = glintShown(glint);
      if (now != was[static_cast<std::size_t>(glint)]) ++changes[static_cast<std::size_t>(glint)];
      was[static_cast<std::size_t>(glint)] = now;
    }
  }
  // 6 / 0.8 is 7.5, so 7 or 8 switches pass; the next two allow 4 or 5 (4.6) and 5 or 6 (5.7). The
  // margin of one covers where in its beat a glint stands when counting starts.
  EXPECT_NEAR(changes[0], 6 / 0.8, 1) << "every 0.8 s";
  EXPECT_NEAR(changes[1], 6 / 1.3, 1) << "every 1.3 s";
  EXPECT_NEAR(changes[2], 6 / 1.05, 1) << "every 1.05 s";
}

// VUVA alone: the thanks, her picture, her two lines; the player stays gone.
TEST_F(EndingScenesTest, TheSoloSceneShowsVuvaAloneAndOpensTheEndScreen) {
  // Removes the player up front, as the story has it by now, so the check below can tell whether
  // the scene brings them back.
  ThePlayer().Disappear();
  const Played played = Play(Find<EndingController05>());
  EXPECT_NEAR(played.steps, 13 * 60, kSlack) << "13 s";
  EXPECT_EQ(played.lines, (std::vector<Line>{Says(TextID::Npc00_Name, TextID::Ending05_00),
                                             Says(TextID::Npc00_Name, TextID::Ending05_01)}));
  EXPECT_EQ(played.credits, std::vector<StaffRoll>{StaffRoll::Thankyou});
  // Current is an optional, and an empty one never equals a picture, so this also proves that one
  // is showing.
  EXPECT_EQ(EndingSprite::I()->Current(), EndingSprite::Loop::Solo);
  EXPECT_FALSE(ThePlayer().gameObject().activeSelf()) << "the solo scene never shows the player";
  EXPECT_FALSE(scene_.scene().FindObject("EndingPlayer")->activeSelf()) << "nor the stand-in";
  EXPECT_EQ(At("Npc00"), Point("EndingController05/_GirlaPos"));
  EXPECT_NE(EndingUI::I()->CurrentState(), EndingUI::State::None);
  EXPECT_EQ(TheStaffRoll().CurrentState(), EndingConsoleWindowUI::State::None);
}

// VUVA and the player: the player object comes back, the stand-in stands
// beside her, the player's lines carry their name, two pictures, and a last
// slow look at each other.
TEST_F(EndingScenesTest, TheRepairSceneBringsThePlayerBackBesideVuvaAndTheirTalkNamesThePlayer) {
  // Starts from a missing player, so finding the object active afterwards is the scene's own work.
  ThePlayer().Disappear();
  auto& together = Find<EndingController06>();
  // Says cannot build these lines: the speaker is the name given to PlayerNamed, not an entry in
  // the text table.
  const Line player1{"KOVA", std::string(Define::ToText(TextID::Ending06_01))};
  const Line player3{"KOVA", std::string(Define::ToText(TextID::Ending06_03))};
  const Line player4{"KOVA", std::string(Define::ToText(TextID::Ending06_04))};
  const Played played = Play(together);
  EXPECT_NEAR(played.steps, static_cast<int>(19.5f * 60.0f), kSlack) << "19.5 s";
  EXPECT_EQ(played.lines, (std::vector<Line>{Says(TextID::Npc00_Name, TextID::Ending06_00), player1,
                                             Says(TextID::Npc00_Name, TextID::Ending06_02), player3, player4}));
  EXPECT_EQ(played.credits, std::vector<StaffRoll>{StaffRoll::Thankyou});
  EXPECT_EQ(EndingSprite::I()->Current(), EndingSprite::Loop::Repair2) << "the second picture last";
  EXPECT_TRUE(ThePlayer().gameObject().activeSelf()) << "the player object is back";
  const engine::GameObject& standIn = *scene_.scene().FindObject("EndingPlayer");
  EXPECT_TRUE(standIn.activeSelf());
  EXPECT_EQ(standIn.transform().position().xy(), Point("EndingController06/_PlayerPos"));
  EXPECT_EQ(At("Npc00"), Point("EndingController06/_GirlPos"));
  for (const char* actor : {"Npc00", "EndingPlayer"}) {
    // The low scale is set on both actors and still holds when the scene has ended.
    EXPECT_FLOAT_EQ(scene_.scene().FindObject(actor)->GetComponent<App::scripts::Anim2D::Anim2DBehavior>()->Scale(),
                    0.1f)
        << actor << " barely moves in the last look";
  }
  EXPECT_NE(EndingUI::I()->CurrentState(), EndingUI::State::None);
}

// The repair moment by what the save says of the player: the first wait, who
// leaves the world under the white, and the doors opened at the end.
TEST(EndingRepairMomentTest, TheFirstWaitAndWhoLeavesFollowTheSavedPlayerFlags) {
  // Each row pairs the flags with what the scene should do. writtenBack and playerGone are
  // separate because the last row has both: the scene spares a player written back, yet that one
  // was already gone.
  struct Case {
    const char* what;
    std::vector<Flag> raised;
    float firstWait;
    bool preFlash;
    bool writtenBack;  // the pause menu closes, and the ending does not remove the player
    bool playerGone;   // removed from the world by the end of the scene
  };
  // AddPlayer outweighs DelPlayer for the wait and the flash: with both raised the wait is 1.5 s,
  // not 0.1 s.
  const std::vector<Case> cases = {
      {"neither", {}, 1.0f, false, false, true},
      {"deleted themself", {Flag::DelPlayer}, 0.1f, false, false, true},
      {"written back", {Flag::AddPlayer}, 1.5f, true, true, false},
      {"deleted and written back (the mirror removed them)",
       {Flag::DelPlayer, Flag::AddPlayer},
       1.5f,
       true,
       true,
       true},
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene({Flag::Rock00_DelRock});
    scene.Frames(40);
    for (const Flag flag : c.raised) scene.SetFlag(flag, true);
    auto& pause = *App::scripts::UI::UIManager::I()->PauseManager();
    // Opened in every case, so the check under the white can show both that it closes for a player
    // written back and that it stays open otherwise.
    pause.Open([] {});
    scene.Frames(2);
    auto& moment = *scene.scene().FindObjectOfType<EndingController00>();
    auto& fade = *App::scripts::System::FadeManager::I();
    moment.Play();
    // The wait is already chosen when Play returns, before any frame has run.
    EXPECT_FLOAT_EQ(moment.FirstWait(), c.firstWait);
    scene.Frames(1);
    EXPECT_EQ(fade.CurrentState() != App::scripts::System::FadeManager::State::None, c.preFlash) << "the pre-flash";
    int steps = 0;
    while (moment.CurrentState() == EndingController00::State::WaitBeforeFade && steps < 200) {
      scene.Frames(1);
      ++steps;
    }
    // The added one is the frame run before the count began. A wait of 0.1 s is 6 frames, so 5 to
    // 7 pass; 1.5 s is 90, well inside the loop's bound of 200.
    EXPECT_NEAR(steps + 1, static_cast<int>(c.firstWait * 60.0f), 1);
    // steps carries on from the first loop, so 600 here and 1200 below bound the whole scene, not
    // each stretch.
    while (moment.CurrentState() != EndingController00::State::Wait && steps < 600) {
      scene.Frames(1);
      ++steps;
    }
    // Checked on reaching Wait, before the scene's end, to pin the removal to the time under the
    // white.
    EXPECT_EQ(ThePlayer().IsDel(), c.playerGone);
    EXPECT_EQ(pause.CurrentState() == App::scripts::UI::PauseUIManager::State::None, c.writtenBack)
        << "the pause menu closes for the player written back";
    // Read straight from the text component, whether or not the counter is visible, unlike the
    // fixture's Shown. The expected text says that zero bugs are left.
    const std::string counter = scene.scene().FindObject("LeftBugNumberText")->GetComponent<engine::UiText>()->text();
    EXPECT_EQ(counter, "残バグ : 0");
    while (!moment.IsEnd() && steps < 1200) {
      scene.Frames(1);
      ++steps;
    }
    // Stops the whole test, later cases included, since the checks below describe a finished scene
    // only.
    ASSERT_TRUE(moment.IsEnd());
    EXPECT_FALSE(ThePlayer().gameObject().activeSelf()) << "hidden at the end in both endings";
    // Being hidden and being removed are separate states: the object is inactive in every case,
    // while IsDel still follows the row.
    EXPECT_EQ(ThePlayer().IsDel(), c.playerGone) << "a player written back is only hidden";
    // One door stands for them all, compared with the world's own open-door animation data.
    const auto& door = *scene.scene().FindObject("Door04")->GetComponent<App::scripts::Anim2D::Anim2DBehavior>();
    EXPECT_EQ(door.CurrentData(), scene.world().openDoor) << "the closed doors open";
    EXPECT_EQ(fade.CurrentState(), App::scripts::System::FadeManager::State::Screen) << "ends on white";
  }
}

}  // namespace
