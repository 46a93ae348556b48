// The game's play loop on the authored world, driven by the keys a player presses.
#include <gtest/gtest.h>

#include <string>

#include "AuthoredScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Button.h"
#include "engine/render/UiText.h"
#include "game/system/CommandManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/TextTable.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using App::scripts::System::GameModeManager;
using App::scripts::System::SaveDataManager;
using Define::Flag;
using Mode = GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

// The tests wait for the opening fade with this count plus a frame or two: the load itself takes
// the first frame, and the change to the next state may fall one frame later.
constexpr int kFadeFrames = 31;

// The name is the title's to set, before the game scene is built.
bool ConsoleOpen() { return App::scripts::UI::UIManager::I()->ConsoleWindow()->IsOpen(); }
// Gives the state as its name, so that a failed comparison prints "Talk" instead of a bare number.
std::string StateOf(AuthoredScene& scene) { return Brindle::Utility::ToString(scene.Flow().CurrentState()); }

// The shown text of the named object, "" when it is hidden.
std::string ShownText(AuthoredScene& scene, const std::string& name) {
  // A name that is not in the scene also gives "", so a test expecting "" passes for a missing
  // object as well as a hidden one. An object that is found and active must carry a UiText, since
  // the component is used without a check.
  engine::GameObject* text = scene.scene().FindObject(name);
  return text != nullptr && text->activeInHierarchy() ? text->GetComponent<engine::UiText>()->text() : "";
}

bool WindowShown(AuthoredScene& scene, const std::string& name) {
  // A missing object counts as not shown. A check that a window is gone should therefore come with
  // one that saw it under the same name.
  const engine::GameObject* object = scene.scene().FindObject(name);
  return object != nullptr && object->activeInHierarchy();
}

// Returned by value, so a test can keep the position from before a step and compare it with the
// one after.
engine::Vec3 PlayerPosition() { return App::scripts::Player::PlayerManager::I()->Player()->transform().position(); }

// A continued game past the first repair opens walking after its fade in.
void ToWalk(AuthoredScene& scene) {
  // Runs 33 frames in one go and then checks once, so a scene that opens in another state fails
  // here. A failed ASSERT leaves only this function; the calling test carries on with its next
  // line.
  scene.Frames(kFadeFrames + 2);
  ASSERT_EQ(StateOf(scene), "Walk");
}
// Looked up on each call, so tests that build one scene per case keep no pointer from the scene
// before.
App::scripts::UI::PauseUIManager& Pause() { return *App::scripts::UI::UIManager::I()->PauseManager(); }

// Holds one running game under a known player name. No frame has run when a test body starts, so
// each test first brings the game through its opening, with PastTheOpening for a new game or by
// waiting for Walk for a continued one.
class GameFlowTest : public ::testing::Test {
 protected:
  // An empty list of stored flags means a new game, which opens with the tutorial.
  GameFlowTest() : GameFlowTest(std::initializer_list<Flag>{}) {}
  // The flags count as saved before the scene loads, so derived fixtures pick the point where the
  // game continues through this list.
  explicit GameFlowTest(std::initializer_list<Flag> saved) : scene_(saved) {}

  Mode State() { return scene_.Flow().CurrentState(); }

  // Frames until the flow is in `mode`, at most `limit`.
  bool RunUntil(Mode mode, int limit = 240) {
    // The state is tested before each frame, so no frame runs if the mode is already reached. It
    // is compared once more after the loop, so with a limit of 10 an arrival on the tenth frame
    // still counts.
    for (int i = 0; i < limit && State() != mode; ++i) scene_.Frames(1);
    return State() == mode;
  }

  // The fade in, then the walking tutorial turned by Return, as a new game opens.
  void PastTheOpening() {
    // When the tutorial is already up, this returns without running a frame, so a test may call
    // the helper after waiting for the tutorial itself.
    ASSERT_TRUE(RunUntil(Mode::Tutorial, kFadeFrames + 5)) << ToString(State());
    for (int page = 0; page < 3; ++page) scene_.Tap(Key::Return);
    ASSERT_EQ(State(), Mode::Walk);
  }

  // Z until the talk and whatever it opens (sheets, their tutorials) are over.
  void TalkThrough(Mode leadsTo, int presses = 12) {
    // The first Z has to open a talk, so the player must already stand in reach of someone,
    // usually by a Warp just before.
    scene_.Tap(Key::Z);
    ASSERT_EQ(State(), Mode::Talk);
    // Pressing stops as soon as the talk is over, because one more Z would act on what follows: in
    // the riddle input it would hand in the wheels as they stand.
    for (int i = 0; i < presses && State() == Mode::Talk; ++i) scene_.Tap(Key::Z);
    ASSERT_TRUE(RunUntil(leadsTo, 10)) << ToString(State());
  }

  // The console opened on what is in reach, the letters typed (the console puts the blank in) and entered.
  void Command(std::string_view letters) {
    // X leads to Console from walking or a talk and to PauseConsole from the pause menu, so the
    // same helper serves both.
    scene_.Tap(Key::X);
    ASSERT_TRUE(State() == Mode::Console || State() == Mode::PauseConsole) << ToString(State());
    // Letters go in without the blank: "DELROCK" stands for the command "DEL ROCK". The helper
    // returns right after Return, when a refusal is already on screen but an accepted command is
    // still being applied, so callers wait with RunUntil for its result.
    scene_.Type(letters);
    scene_.Tap(Key::Return);
  }

  std::string MessageText() { return ShownText(scene_, "MessageText"); }

  static std::string ToString(Mode mode) { return Brindle::Utility::ToString(mode); }
  // Reads the save store, while scene_.IsOn reads the running game's flag table. The two can
  // differ, so tests check both where it matters.
  static bool Stored(Flag flag) { return SaveDataManager::I()->IsFlag(flag); }

  // Must stay declared before scene_: members are built in the order of declaration, and the name
  // has to be set before the scene loads. Destruction runs the other way, so the name also
  // outlasts the scene.
  PlayerNamed name_{"KOVA"};
  AuthoredScene scene_;
};

TEST_F(GameFlowTest, ANewGameFadesInStoresItsStartAndOpensWithTheWalkingTutorial) {
  EXPECT_EQ(State(), Mode::Setup);
  scene_.Frames(1);
  EXPECT_TRUE(Stored(Flag::IsStart));
  EXPECT_EQ(State(), Mode::Setup) << "the fade from black comes first";
  // One frame has already run above, so this allows 32 frames in all from the start to the
  // tutorial.
  ASSERT_TRUE(RunUntil(Mode::Tutorial, kFadeFrames));
  EXPECT_TRUE(App::scripts::Tutorial::TutorialManager::I()->IsPlaying());
  PastTheOpening();
}

class ContinuedGameTest : public GameFlowTest {
 protected:
  // A store with the flags of the end all set, together with an earlier repair and a learned
  // command, so one load can show both what is dropped and what is kept.
  ContinuedGameTest()
      : GameFlowTest({Flag::Rock00_DelRock, Flag::Event01, Flag::LeftBugZero, Flag::AddPlayer, Flag::Mirror00_DelPlayer,
                      Flag::DelPlayer, Flag::COMMAND_DEL_ROCK}) {}
};

TEST_F(ContinuedGameTest, AFinishedGameContinuesJustBeforeItsLastStepAndSkipsTheTutorial) {
  scene_.Frames(1);
  // These four must go from the table and the store alike; a flag left in the store alone would
  // come back with the next load.
  for (const Flag flag : {Flag::LeftBugZero, Flag::AddPlayer, Flag::Mirror00_DelPlayer, Flag::DelPlayer}) {
    EXPECT_FALSE(scene_.IsOn(flag)) << Brindle::Utility::ToString(flag);
    EXPECT_FALSE(Stored(flag)) << Brindle::Utility::ToString(flag);
  }
  EXPECT_TRUE(scene_.IsOn(Flag::Rock00_DelRock));
  EXPECT_TRUE(scene_.IsOn(Flag::IsStart));
  // Follows from dropping Mirror00_DelPlayer: the mirror's state is rebuilt from the flags that
  // remain, so its repair can be done again.
  EXPECT_TRUE(scene_.Gimmick("Mirror00").IsBug()) << "the mirror is buggy again";
  const auto& commands = App::scripts::System::CommandManager::I()->List();
  const auto rock =
      std::find_if(commands.begin(), commands.end(), [](const auto& pair) { return pair.Str_ == "DEL ROCK"; });
  // Stops the test before the iterator is used, should the command be missing from the list.
  ASSERT_NE(rock, commands.end());
  EXPECT_TRUE(rock->IsCommand_) << "learned commands are restored";
  EXPECT_TRUE(RunUntil(Mode::Walk, kFadeFrames + 2));
}

// Every branch of a continued game's load: what it keeps and drops, where it
// opens, and whether the player is back in the character list (and ADD with
// the name learned) as the game was saved.
TEST(ContinuedGameLoadTest, EachSavedGameContinuesAsItWasSavedDroppingOnlyTheEndsLastSteps) {
  // Each row gives the stored flags, what must hold after the load, and what the pause menu must
  // then show.
  struct Case {
    const char* what;
    std::vector<Flag> stored;
    std::vector<Flag> on;   // in the flag table and the store after the load
    std::vector<Flag> off;  // in neither
    Mode opens;             // after the fade in
    bool playerBack;
  };
  // LeftBugZero divides the rows: without it AddPlayer and Mirror00_DelPlayer are kept, with it
  // they are dropped. DelPlayer is dropped in both kinds. The player is back exactly in the rows
  // where AddPlayer survives the load.
  const std::vector<Case> cases = {
      {"a new game", {}, {Flag::IsStart}, {Flag::Rock00_DelRock, Flag::LeftBugZero}, Mode::Tutorial, false},
      {"past the first repair",
       {Flag::Rock00_DelRock},
       {Flag::IsStart, Flag::Rock00_DelRock},
       {Flag::AddPlayer, Flag::LeftBugZero},
       Mode::Walk,
       false},
      {"with the player deleted",
       {Flag::Rock00_DelRock, Flag::DelPlayer, Flag::AddPlayer},
       {Flag::Rock00_DelRock, Flag::AddPlayer},
       {Flag::DelPlayer},
       Mode::Walk,
       true},
      {"after ADD and the name, before an ending",
       {Flag::Rock00_DelRock, Flag::Event01, Flag::AddPlayer},
       {Flag::Rock00_DelRock, Flag::Event01, Flag::AddPlayer},
       {Flag::LeftBugZero, Flag::DelPlayer},
       Mode::Walk,
       true},
      {"with the mirror's first DEL and the name, before an ending",
       {Flag::Rock00_DelRock, Flag::Event01, Flag::Mirror00_DelPlayer},
       {Flag::Event01, Flag::Mirror00_DelPlayer},
       {Flag::LeftBugZero},
       Mode::Walk,
       false},
      {"at the solo end",
       {Flag::Rock00_DelRock, Flag::Event01, Flag::LeftBugZero, Flag::Mirror00_DelPlayer, Flag::DelPlayer},
       {Flag::Rock00_DelRock, Flag::Event01},
       {Flag::LeftBugZero, Flag::Mirror00_DelPlayer, Flag::DelPlayer},
       Mode::Walk,
       false},
      {"at the repair end",
       {Flag::Rock00_DelRock, Flag::Event01, Flag::LeftBugZero, Flag::AddPlayer, Flag::Mirror00_DelPlayer},
       {Flag::Rock00_DelRock, Flag::Event01},
       {Flag::LeftBugZero, Flag::AddPlayer, Flag::Mirror00_DelPlayer},
       Mode::Walk,
       false},
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene(c.stored);
    // One frame is enough for the load to settle the flags, so they are checked before the fade is
    // over.
    scene.Frames(1);
    for (const Flag flag : c.on) {
      EXPECT_TRUE(scene.IsOn(flag)) << Brindle::Utility::ToString(flag);
      EXPECT_TRUE(SaveDataManager::I()->IsFlag(flag)) << Brindle::Utility::ToString(flag);
    }
    for (const Flag flag : c.off) {
      EXPECT_FALSE(scene.IsOn(flag)) << Brindle::Utility::ToString(flag);
      EXPECT_FALSE(SaveDataManager::I()->IsFlag(flag)) << Brindle::Utility::ToString(flag);
    }
    // With the frame above this makes 33, the same wait as in ToWalk.
    scene.Frames(kFadeFrames + 1);
    ASSERT_EQ(StateOf(scene), Brindle::Utility::ToString(c.opens));
    // The rest goes through the pause menu, opened from Walk; a new game is still in its tutorial
    // here.
    if (c.opens != Mode::Walk) continue;

    scene.Tap(Key::Escape);
    scene.Click("PauseCommandListButton");
    // Compares two truths, so it also fails when the slot reads "ADD KOVA" although the player
    // should not be back.
    EXPECT_EQ(ShownText(scene, "PauseCommandSlot13") == "ADD KOVA", c.playerBack) << "ADD and the name learned";
    scene.Tap(Key::Escape);
    scene.Click("PauseCharaListButton");
    EXPECT_EQ(WindowShown(scene, "PauseCharaName9"), c.playerBack) << "the player's card";
    EXPECT_EQ(ShownText(scene, "PauseCharaName9"), c.playerBack ? "KOVA" : "");
    // Written back already, ADD and the name is a command like any other here.
    scene.Tap(Key::X);
    scene.Type("ADDKOVA");
    scene.Tap(Key::Return);
    // If the player is not back, the command is accepted and the state stays PauseConsole while it
    // is applied. If the player is back, it is refused at once.
    EXPECT_EQ(StateOf(scene), c.playerBack ? "ConsoleFailedTalk" : "PauseConsole");
    if (c.playerBack) {
      EXPECT_EQ(ShownText(scene, "MessageText"), Define::ToText(Define::TextID::Not_Console));
    }
  }
}

TEST_F(GameFlowTest, TheConsoleRepairsWithTheTargetsCommandAndRepliesToAnythingElse) {
  PastTheOpening();
  scene_.Warp("Rock00");
  // There are two refusals: Not_Console for a real command that does not fit the target, and
  // Bad_Console for a line that is no command. "DELROC", one letter short, belongs to the second,
  // so a partial match does not count.
  const std::string notHere(Define::ToText(Define::TextID::Not_Console));
  const std::string nothing(Define::ToText(Define::TextID::Bad_Console));
  struct Case {
    std::string_view typed;
    std::string reply;
  };
  for (const Case& typed : {Case{"ADDTALK", notHere}, Case{"XYZ", nothing}, Case{"DELROC", nothing}}) {
    Command(typed.typed);
    EXPECT_EQ(State(), Mode::ConsoleFailedTalk) << typed.typed;
    EXPECT_EQ(MessageText(), typed.reply) << typed.typed;
    scene_.Tap(Key::Z);
    EXPECT_EQ(State(), Mode::Walk) << typed.typed;
  }
  // Index 0 is the rock's unrepaired state and 1 its repaired one; three refused lines must not
  // have moved it.
  EXPECT_EQ(scene_.Gimmick("Rock00").CurrentIndex(), 0);

  Command("DELROCK");
  EXPECT_TRUE(scene_.Flow().IsRepair()) << "the repair effect plays";
  // The flag is read only after the effect has ended, since the repair is applied over several
  // frames.
  ASSERT_TRUE(RunUntil(Mode::Tutorial2, 60));
  EXPECT_TRUE(scene_.IsOn(Flag::Rock00_DelRock));
  EXPECT_TRUE(Stored(Flag::COMMAND_DEL_ROCK)) << "learned by its use";
  EXPECT_EQ(scene_.Gimmick("Rock00").CurrentIndex(), 1);
}

TEST_F(GameFlowTest, TheSecondTutorialWaitsASecondAfterTheFirstRepair) {
  PastTheOpening();
  scene_.Warp("Rock00");
  Command("DELROCK");
  ASSERT_TRUE(RunUntil(Mode::Tutorial2, 60));
  const auto* tutorials = App::scripts::Tutorial::TutorialManager::I();
  // The state is Tutorial2 from the start of the wait, so only IsPlaying shows when the tutorial
  // appears. It must still be off after 55 frames and on after 65, which brackets a second of 60
  // frames.
  scene_.Frames(55);
  EXPECT_FALSE(tutorials->IsPlaying());
  scene_.Frames(10);
  EXPECT_TRUE(tutorials->IsPlaying());
  scene_.Tap(Key::Return);
  scene_.Tap(Key::Return);
  EXPECT_EQ(State(), Mode::Walk);
}

TEST_F(GameFlowTest, EscapeLeavesTheConsoleForTheStateItWasOpenedFrom) {
  PastTheOpening();
  scene_.Warp("Rock00");
  scene_.Tap(Key::X);
  ASSERT_EQ(State(), Mode::Console);
  // In Walk the same key opens the pause menu, so a press handled twice in one frame would end in
  // Pause instead.
  scene_.Tap(Key::Escape);
  EXPECT_EQ(State(), Mode::Walk) << "and the same Escape does not open the pause menu";

  scene_.Tap(Key::Z);
  ASSERT_EQ(State(), Mode::Talk);
  // Kept to show later that the talk has not moved on while the console lay over it.
  const std::string talk = MessageText();
  ASSERT_FALSE(talk.empty());
  scene_.Tap(Key::X);
  ASSERT_EQ(State(), Mode::Console);
  // Z is also the key that turns the talk's page, so it must reach only the console here.
  scene_.Type("Z");
  EXPECT_EQ(MessageText(), talk) << "Z types a letter while the console is up";
  scene_.Tap(Key::Escape);
  EXPECT_EQ(State(), Mode::Talk);
  EXPECT_EQ(MessageText(), talk) << "the talk is still open";
}

TEST_F(GameFlowTest, AAndBInTheSameFrameOpenTheConsole) {
  PastTheOpening();
  scene_.Warp("Rock00");
  // Both keys are put down before a single frame runs. Two taps would fall in different frames,
  // and Z would open the talk first.
  scene_.input().InjectKey(Key::Z, true);
  scene_.input().InjectKey(Key::X, true);
  scene_.Frames(1);
  EXPECT_EQ(State(), Mode::Console);
}

TEST_F(GameFlowTest, TheCommandListButtonIsIgnoredWhileACommandIsApplied) {
  PastTheOpening();
  scene_.Warp("Rock00");
  auto& windows = *App::scripts::UI::UIManager::I();
  scene_.Tap(Key::X);
  engine::GameObject* button = scene_.scene().FindObject("LeftMenuCommandButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy()) << "shown while the console is up";
  scene_.Type("DELROCK");
  scene_.Tap(Key::Return);
  ASSERT_TRUE(scene_.Flow().IsRepair());
  // Hidden as the command is accepted; pressed even so.
  button->SetActive(true);
  // Showing the button again by hand lets the click reach its handler, so the test proves that the
  // handler itself refuses during a repair and does not merely rely on the button being hidden.
  button->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(windows.CommandList()->IsOpen());
}

TEST_F(GameFlowTest, ARightRiddleAnswerSetsItsFlagAfterTheFlashAndAWrongOneIsSaidSo) {
  PastTheOpening();
  scene_.Warp("Npc07");
  TalkThrough(Mode::NazoInput);
  // In the riddle input Z hands in the answer; no wheel has been turned yet, so this is the
  // starting position.
  scene_.Tap(Key::Z);
  EXPECT_EQ(MessageText(), Define::ToText(Define::TextID::NazoWrong)) << "the wheels as they start are no answer";
  scene_.Tap(Key::Z);
  EXPECT_EQ(State(), Mode::Walk);
  EXPECT_FALSE(scene_.IsOn(Flag::Nazo_GardWife));

  TalkThrough(Mode::NazoInput);
  // あいしてる: the words' places on each wheel.
  for (const int turns : {0, 1, 3, 6, 8}) {
    for (int i = 0; i < turns; ++i) scene_.Tap(Key::Down);
    scene_.Tap(Key::Right);
  }
  scene_.Tap(Key::Z);
  EXPECT_EQ(State(), Mode::NazoInput) << "the white flash first";
  ASSERT_TRUE(RunUntil(Mode::NazoSuccessTalk, 20));
  EXPECT_TRUE(scene_.IsOn(Flag::Nazo_GardWife));
  EXPECT_EQ(MessageText(), Define::ToText(Define::TextID::Npc07_s01_00));
}

TEST_F(GameFlowTest, ADoorOpenedByTalkingSoundsAsItOpens) {
  PastTheOpening();
  scene_.Warp("Door03");
  // Capturing starts after the warp and before the key, so the sound found in the log comes from
  // opening the door.
  engine::LogCapture log;
  scene_.Tap(Key::Z);
  ASSERT_TRUE(RunUntil(Mode::Walk, 10));
  EXPECT_TRUE(scene_.IsOn(Flag::Door03_Open));
  EXPECT_EQ(scene_.Gimmick("Door03").CurrentIndex(), 1);
  EXPECT_TRUE(log.Contains("Play SEDoor"));
}

TEST_F(GameFlowTest, EscapeOpensThePauseMenuFromWhichBOpensTheConsoleAndEscapeComesBack) {
  PastTheOpening();
  auto& pause = *App::scripts::UI::UIManager::I()->PauseManager();
  scene_.Tap(Key::Escape);
  ASSERT_EQ(State(), Mode::Pause);
  // Escape also closes this menu, so the press that opened it must not be read again by the menu
  // in the same tap.
  EXPECT_EQ(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::Menu) << "the opening key kept it open";
  scene_.Tap(Key::X);
  ASSERT_EQ(State(), Mode::PauseConsole);
  scene_.Tap(Key::Escape);
  EXPECT_EQ(State(), Mode::Pause);
  EXPECT_EQ(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::Menu) << "not reopened, not closed";
  scene_.Tap(Key::Escape);
  EXPECT_EQ(State(), Mode::Walk);
  EXPECT_EQ(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::None);
}

TEST_F(GameFlowTest, ThePauseMenusBackButtonEndsThePauseWithTheConsoleOverIt) {
  PastTheOpening();
  scene_.Tap(Key::Escape);
  scene_.Tap(Key::X);
  ASSERT_EQ(State(), Mode::PauseConsole);
  // Escape would close only the console and return to Pause; the button has to end both at once.
  scene_.Click("PauseBackButton");
  EXPECT_EQ(State(), Mode::Walk);
  EXPECT_FALSE(ConsoleOpen()) << "the console goes with the menu";
  EXPECT_EQ(Pause().CurrentState(), App::scripts::UI::PauseUIManager::State::None);
  // Opening the menu again shows that ending both together left no old state behind that blocks
  // it.
  scene_.Tap(Key::Escape);
  EXPECT_EQ(State(), Mode::Pause) << "and the menu opens again";
  EXPECT_EQ(Pause().CurrentState(), App::scripts::UI::PauseUIManager::State::Menu);
}

// A repair with nothing to say and nothing to move is back in Walk (or, from
// the pause console, in Pause) before the second the typed line stays up;
// a console opened in that moment is a new one and stays open.
TEST(QuickRepairTest, AConsoleOpenedRightAfterAQuickRepairStaysOpen) {
  // Each row brings the game to a repair that returns quickly, and names the state it returns to
  // and the console that X opens from there.
  struct Case {
    const char* what;
    Mode back;     // where the repair returns to
    Mode console;  // the console B opens there
    void (*repair)(AuthoredScene&);
  };
  const Case cases[] = {
      {"ADD DOOR at the missing door", Mode::Walk, Mode::Console,
       [](AuthoredScene& scene) {
         scene.Warp("Door00");
         scene.Tap(Key::X);
         scene.Type("ADDDOOR");
         scene.Tap(Key::Return);
       }},
      {"ADD and the name on the character list", Mode::Pause, Mode::PauseConsole,
       [](AuthoredScene& scene) {
         scene.Tap(Key::Escape);
         scene.Click("PauseCharaListButton");
         scene.Tap(Key::X);
         scene.Type("ADDKOVA");
         scene.Tap(Key::Return);
       }},
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene({Flag::Rock00_DelRock});
    const auto state = [&scene] { return Brindle::Utility::ToString(scene.Flow().CurrentState()); };
    const std::string back = Brindle::Utility::ToString(c.back);
    scene.Frames(kFadeFrames + 2);
    ASSERT_EQ(state(), "Walk");
    c.repair(scene);
    ASSERT_TRUE(scene.Flow().IsRepair());
    int frames = 0;
    // Frames are counted from the accepted command, because the typed line's second starts there
    // as well.
    for (; frames < 60 && state() != back; ++frames) scene.Frames(1);
    ASSERT_EQ(state(), back);
    // A later return would leave too little of that second for the new console to overlap. Coming
    // back after 40 frames, for example, the 30 frames run below pass the 60th, when the old
    // console's close would strike.
    ASSERT_LT(frames, 50) << "back well within the second";
    scene.Tap(Key::X);
    ASSERT_EQ(state(), Brindle::Utility::ToString(c.console));
    scene.Frames(30);
    EXPECT_TRUE(ConsoleOpen()) << "the close meant for the repair's console";
    scene.Tap(Key::Escape);
    EXPECT_EQ(state(), back) << "Escape leaves the new console";
  }
}

TEST_F(GameFlowTest, OnTheCharacterListThePauseConsoleWritesThePlayerBackOnce) {
  PastTheOpening();
  auto& pause = *App::scripts::UI::UIManager::I()->PauseManager();
  scene_.Tap(Key::Escape);
  scene_.scene().FindObject("PauseCharaListButton")->GetComponent<engine::Button>()->Click();
  scene_.Frames(1);
  // The write-back is offered only while the character list is up, and this confirms that the
  // click has opened it.
  ASSERT_TRUE(pause.IsAddPlayer());
  Command("ADDKOVA");
  ASSERT_TRUE(RunUntil(Mode::Pause, 60));
  EXPECT_TRUE(scene_.IsOn(Flag::AddPlayer));
  EXPECT_TRUE(pause.IsAddPlayer()) << "the list stays open";

  Command("ADDKOVA");
  // AddPlayer is now set, so the write-back is no longer on offer and the same line is judged as
  // an ordinary command.
  EXPECT_EQ(State(), Mode::ConsoleFailedTalk) << "a second time it is a command like any other";
  EXPECT_EQ(MessageText(), Define::ToText(Define::TextID::Not_Console));
  EXPECT_EQ(pause.CurrentState(), App::scripts::UI::PauseUIManager::State::None) << "the failure closes the menu";
  scene_.Tap(Key::Z);
  // The refusal has closed the menu, so the game returns to Walk and not to Pause.
  EXPECT_EQ(State(), Mode::Walk);
}

// The pause console judges against what is in reach as B is pressed over the
// menu, not against what was talked to before; ADD and the name only on the
// character list. Whatever it refuses closes the menu and answers as the
// console does.
TEST(PauseConsoleTest, JudgesWhatIsInReachAsItOpensAndRefusesTheRest) {
  // Rows differ in where the player stands, which page is open and what is typed. The expected
  // reply also decides which half of the checks below applies.
  struct Case {
    const char* what;
    void (*before)(AuthoredScene&);
    const char* page;  // the pause menu's button pressed first, or none
    const char* typed;
    Define::TextID reply;  // None: repaired
  };
  const auto besideTheMother = [](AuthoredScene& scene) { scene.Warp("Npc02"); };
  // Two presses open and end the mother's talk, then the player is moved away, leaving her as the
  // last one talked to but out of reach.
  const auto talkedToTheMotherAndWentOn = [](AuthoredScene& scene) {
    scene.Warp("Npc02");
    scene.Tap(Key::Z);
    scene.Tap(Key::Z);
    ASSERT_EQ(StateOf(scene), "Walk");
    scene.Warp("Npc03");
    // Makes sure that nothing buggy is in reach at the new place; otherwise a refusal would not
    // prove that the earlier talk was forgotten.
    ASSERT_EQ(App::scripts::Gimmick::GimmickManager::I()->GetNearBugGimmick(
                  PlayerPosition(), App::scripts::Player::PlayerManager::Length),
              nullptr);
  };
  using Define::TextID;
  // "ADDKOVA" off the character list gets Not_Console, being a known command in the wrong place.
  // "ADDTAFO" gets Bad_Console even on the list, because with another name it is no command at
  // all.
  const std::vector<Case> cases = {
      {"the command of the villager in reach, nothing talked to", besideTheMother, nullptr, "ADDTALK", TextID::None},
      {"the command of a villager talked to and out of reach", talkedToTheMotherAndWentOn, nullptr, "ADDTALK",
       TextID::Not_Console},
      {"another command", besideTheMother, nullptr, "DELROCK", TextID::Not_Console},
      {"a line that is no command", besideTheMother, nullptr, "XYZ", TextID::Bad_Console},
      {"an empty line", besideTheMother, nullptr, "", TextID::Bad_Console},
      {"ADD and the name on the menu page", besideTheMother, nullptr, "ADDKOVA", TextID::Not_Console},
      {"ADD and the name on the settings page", besideTheMother, "PauseSettingButton", "ADDKOVA", TextID::Not_Console},
      {"ADD and another name on the character list", besideTheMother, "PauseCharaListButton", "ADDTAFO",
       TextID::Bad_Console},
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene({Flag::Rock00_DelRock});
    ToWalk(scene);
    c.before(scene);
    scene.Tap(Key::Escape);
    if (c.page != nullptr) scene.Click(c.page);
    // What is in reach is settled at this press, after the menu is open.
    scene.Tap(Key::X);
    ASSERT_EQ(StateOf(scene), "PauseConsole");
    scene.Type(c.typed);
    scene.Tap(Key::Return);
    EXPECT_EQ(Pause().CurrentState(), App::scripts::UI::PauseUIManager::State::None) << "the menu closes";
    // Holds for the accepted row too: "ADDTALK" repairs the villager and does not write the player
    // back.
    EXPECT_FALSE(scene.IsOn(Flag::AddPlayer));
    if (c.reply == TextID::None) {
      EXPECT_TRUE(scene.Flow().IsRepair());
      scene.Frames(60);
      EXPECT_TRUE(scene.IsOn(Flag::Npc02_Mother_AddTalk));
      // A repaired row has no refusal to check; the lines below expect a reply and a villager who
      // is still buggy.
      continue;
    }
    EXPECT_EQ(StateOf(scene), "ConsoleFailedTalk");
    EXPECT_EQ(ShownText(scene, "MessageText"), Define::ToText(c.reply));
    EXPECT_TRUE(scene.Gimmick("Npc02").IsBug());
    scene.Tap(Key::Z);
    EXPECT_EQ(StateOf(scene), "Walk");
  }
}

// Walking ends with the player standing, though the arrow is still held:
// nothing walks on under a console, a talk or the pause.
TEST(WalkEndTest, ThePlayerStopsWhenWalkingEndsWithTheArrowStillHeld) {
  struct Case {
    const char* what;
    Key key;
    const char* leadsTo;
  };
  for (const Case& c :
       {Case{"B", Key::X, "Console"}, Case{"A", Key::Z, "Talk"}, Case{"Escape", Key::Escape, "Pause"}}) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene({Flag::Rock00_DelRock});
    ToWalk(scene);
    scene.Warp("Npc03");
    // The key is held down instead of tapped, so the arrow is still pressed when the next key ends
    // the walk.
    scene.input().InjectKey(Key::Right, true);
    scene.Frames(10);
    const float walkedTo = PlayerPosition().x;
    scene.Tap(c.key);
    ASSERT_EQ(StateOf(scene), c.leadsTo);
    const float stoppedAt = PlayerPosition().x;
    // The tap itself takes frames in which the player may still move, so a small step is allowed
    // here. After it the position must not change at all.
    EXPECT_LT(stoppedAt - walkedTo, 0.25f) << "the frames of the press at most";
    scene.Frames(30);
    EXPECT_FLOAT_EQ(PlayerPosition().x, stoppedAt);
    scene.input().InjectKey(Key::Right, false);
  }
}

// The command list beside the console closes with it, however the console
// ends, and its button goes with it.
TEST(ConsoleEndTest, TheCommandListClosesWithTheConsole) {
  // The three rows are the ways the console can end: a line accepted, a line refused, and Escape
  // with nothing entered.
  struct Case {
    const char* what;
    const char* typed;  // entered, or none: left with Escape
    const char* leadsTo;
  };
  const PlayerNamed name("KOVA");
  for (const Case& c : {Case{"an accepted command", "ADDTALK", "RepairTalk"},
                        Case{"a refused command", "XYZ", "ConsoleFailedTalk"}, Case{"Escape", nullptr, "Walk"}}) {
    SCOPED_TRACE(c.what);
    AuthoredScene scene({Flag::Rock00_DelRock});
    ToWalk(scene);
    scene.Warp("Npc02");
    scene.Tap(Key::X);
    scene.Click("LeftMenuCommandButton");
    ASSERT_TRUE(WindowShown(scene, "CommandListFrame"));
    if (c.typed != nullptr) {
      scene.Type(c.typed);
      scene.Tap(Key::Return);
    } else {
      scene.Tap(Key::Escape);
    }
    // Checked right after the key, while an accepted command is still being applied, and again
    // below once the next state is reached, so a list that comes back on the change of state is
    // caught too.
    EXPECT_FALSE(WindowShown(scene, "CommandListFrame"));
    EXPECT_FALSE(WindowShown(scene, "LeftMenuCommandButton"));
    for (int i = 0; i < 120 && StateOf(scene) != c.leadsTo; ++i) scene.Frames(1);
    ASSERT_EQ(StateOf(scene), c.leadsTo);
    EXPECT_FALSE(WindowShown(scene, "CommandListFrame")) << "once the console's state is over";
    EXPECT_FALSE(WindowShown(scene, "LeftMenuCommandButton"));
  }
}

class MirrorTest : public GameFlowTest {
 protected:
  // The first repair is stored, so the game opens walking; tests here wait for Walk and must not
  // call PastTheOpening, which waits for a tutorial.
  MirrorTest() : GameFlowTest({Flag::Rock00_DelRock, Flag::Event01}) {}
};

TEST_F(MirrorTest, TheMirrorTakesDelWithThePlayersNameAndNoOtherName) {
  ASSERT_TRUE(RunUntil(Mode::Walk, kFadeFrames + 2));
  scene_.Warp("Mirror00");
  Command("DELTAFO");
  EXPECT_EQ(State(), Mode::ConsoleFailedTalk);
  // Closes the refusal first, since X opens the console again only from Walk.
  scene_.Tap(Key::Z);
  Command("DELKOVA");
  // The repair's effect, then the bad end instead of walking on.
  ASSERT_TRUE(RunUntil(Mode::Ending, 150));
  // Reaching the ending is not enough: the flag must be on in the running game as well as in the
  // store.
  EXPECT_TRUE(scene_.IsOn(Flag::Del_Player_Bad_End));
  EXPECT_TRUE(Stored(Flag::Del_Player_Bad_End)) << "kept, so that a restarted game ends the same way";
}

}  // namespace
