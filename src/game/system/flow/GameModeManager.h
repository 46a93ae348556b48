#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/system/Flag.h"
#include "game/system/flow/PlayerPlaceKeeper.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"
#include "game/world/GimmickStateData.h"

namespace App::scripts::Gimmick {
class GimmickController;
}

namespace App::scripts::Event {
class EventTrigger;
}

namespace App::scripts::System {

// The game scene's play loop. It restores the saved game as the scene starts,
// lets the player walk and talk to the world's objects, reacts to talks that
// move objects or set flags, opens the command console and judges what is
// typed, runs riddle answers and repairs, opens the pause menu and the item
// window, and hands
// over to the title or, once no bug is left or the bad end is raised, to the
// ending director (EndingManager); touching an event zone while walking plays
// its story event. The windows and
// the world are services it calls; they reach back only through the
// callbacks it hands them.
//
// The code is split by what the states deal with: walking, talking and the
// load here and in GameModeManager.cpp, the console, repairs and riddles in
// GameModeConsole.cpp, the pause menu and the side buttons in
// GameModePause.cpp, the hand-over to the ending in GameModeEnding.cpp.
class GameModeManager : public engine::Component {
 public:
  // Member names appear in the machine's log lines; one keeps its old spelling.
#define GAME_MODE_STATE_MEMBERS(X) \
  X(None, 0)                       \
  X(Setup, 1)                      \
  X(Tutorial, 2)                   \
  X(Walk, 3)                       \
  X(Talk, 4)                       \
  X(TalkMoveGiimick, 5)            \
  X(TalkFlagGimmick, 6)            \
  X(NazoInput, 7)                  \
  X(NazoSuccessTalk, 8)            \
  X(NazoSuccessFlag, 9)            \
  X(Console, 10)                   \
  X(ConsoleFailedTalk, 11)         \
  X(ConsoleNoWorkTalk, 12)         \
  X(RepairTalk, 13)                \
  X(RepairMoveGimmick, 14)         \
  X(RepairFlagGimmick, 15)         \
  X(Event, 16)                     \
  X(Pause, 17)                     \
  X(PauseConsole, 18)              \
  X(PauseRepair, 19)               \
  X(Ending, 20)                    \
  X(Hint, 21)                      \
  X(Item, 22)                      \
  X(ToTitle, 23)                   \
  X(Tutorial2, 24)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, GAME_MODE_STATE_MEMBERS)
#undef GAME_MODE_STATE_MEMBERS

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kFlashTime = 0.2f;
  static constexpr float kRepairEffectTime = 0.75f;
  // The console stays up this long after an accepted command, under the effect.
  static constexpr float kCloseConsoleDelay = 1.0f;
  static constexpr float kTutorial2Delay = 1.0f;
  static constexpr float kFixMessageDelay = 1.0f;
  static constexpr float kDelBugyMessageTime = 3.0f;

  // Where a continued game may put the player back (see PlayerPlaceKeeper);
  // without it every game starts at the map's start.
  void SetStandingRoom(PlayerPlaceKeeper::StandingRoom room) { PlaceKeeper_.SetStandingRoom(std::move(room)); }

  void Awake() override;
  void Start() override;
  void Update() override;
  // The app goes to the background or the run ends: the player's place is kept.
  void OnApplicationPause(bool paused) override;

  State CurrentState() const { return StateMachine_.CurrentState(); }
  // States that must not be interrupted by the side buttons.
  bool IsNoPush() const;

  // The object dealt with and its state as captured when the talk or the
  // console opened; what the judgement and the repair read.
  const Gimmick::GimmickController* NearGimmick() const { return NearGimmick_.get(); }
  bool IsRepair() const { return IsRepair_; }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;
  using CommandToNext = std::function<State(const std::string&)>;

  // Walking, talking, the load and the tutorials (GameModeManager.cpp).
  void SetupStateNone();
  void SetupStateSetup();
  void SetupStateTutorial();
  void SetupStateWalk();
  void SetupStateTalk();
  void SetupStateTalkMoveGiimick();
  void SetupStateTalkFlagGimmick();
  void SetupStateToTitle();
  void SetupStateTutorial2();
  void SetupStateEvent();
  void EnterSetup();
  void LoadSavedGame();
  void EnterWalk();
  void UpdateWalk();
  void ExitWalk();
  void EnterTalk(State prev);
  void FaceTalkedTo();
  void UpdateTalk();
  void EnterTalkMove();
  void EnterTalkFlag();
  void UpdateTutorial2();
  void Capture(Gimmick::GimmickController* gimmick);
  // The player's trigger contact starts an armed event zone's event while walking.
  void SetupPlayer();
  void OnTouch(Event::EventTrigger* trigger);
  void EnterEvent();
  void OnEventEnd();

  // The console, repairs and riddles (GameModeConsole.cpp).
  void SetupStateNazoInput();
  void SetupStateNazoSuccessTalk();
  void SetupStateNazoSuccessFlag();
  void SetupStateConsole();
  void SetupStateConsoleFailedTalk();
  void SetupStateRepairTalk();
  void SetupStateRepairMoveGimmick();
  void SetupStateRepairFlagGimmick();
  void SetupStatePauseConsole();
  void SetupStatePauseRepair();
  void OpenConsoleWindow(State prev, CommandToNext commandToNext);
  void OnConsoleEnter(const std::string& text, const CommandToNext& commandToNext);
  void AcceptCommand(const std::string& text, State next);
  void CloseConsole();
  State JudgeConsole(const std::string& text) const;
  State JudgePauseConsole(const std::string& text) const;
  bool IsTargetCommand(const std::string& text) const;
  static bool IsOtherCommand(const std::string& text);
  void EnterConsoleFailedTalk();
  void UpdateConsoleFailedTalk();
  void EnterRepairMove();
  void EnterRepairTalk(State prev);
  void UpdateRepairTalk();
  void EnterNazoInput();
  void UpdateNazoInput();
  void AnswerWrong();
  void EnterNazoSuccessTalk(State prev);
  void OnceNextFrame(State next);

  // The pause menu and the side buttons (GameModePause.cpp).
  void SetupStatePause();
  void SetupStateHint();
  void SetupStateItem();
  void SetupUI();
  void OnPauseButton();
  // The pad's item button, the item key (Q) and the pad's Y, while walking.
  void OnItemButton();
  void EnterItem();
  void OnCommandButton();
  void OnMemoButton();
  void OnHintButton();
  void EnterPause(State prev);
  void UpdatePause();

  // The hand-over to the ending (GameModeEnding.cpp).
  void SetupStateEnding();
  static void EnterEnding(State prev);

  // Flags shared by every flag-setting state.
  void UpdateFlag(Define::Flag flag);
  static void PlayDoorSE(Define::Flag flag);
  static bool CheckEnd();
  // A scene without the ending director (a test's) goes on walking at the end.
  static bool HasEnding();
  // A press of A or B that did not already act in the frame the state began;
  // with Return as A, with Escape as B.
  bool PressedA() const;
  bool PressedB() const;
  bool PressedConfirm() const;
  bool PressedBack() const;
  bool IsFreshState() const;
  // B opens the console on the nearest buggy object; what Walk and Pause share.
  void TargetNearestBug();
  static engine::Vec3 PlayerPosition();
  static engine::Vec2 PlayerFacing();
  void Change(State next);

  Machine StateMachine_;
  engine::WeakRef<Gimmick::GimmickController> NearGimmick_;
  std::optional<Gimmick::GimmickStateData> NearStateData_;
  // The zone that started the story event now playing.
  engine::WeakRef<Event::EventTrigger> EventTrigger_;
  std::string Command_;
  bool IsRepair_ = false;
  PlayerPlaceKeeper PlaceKeeper_;

  bool setupPending_ = false;
  bool tutorial2Started_ = false;
  bool talkShown_ = false;
  bool riddleAnswered_ = false;
  bool nextFramePending_ = false;
  State nextFrameState_ = State::None;
  // Counts the console's openings, so a delayed close knows its own.
  std::uint64_t consoleOpenings_ = 0;
  std::uint64_t stateFrame_ = 0;
  Brindle::Utility::GameTimer Tutorial2Timer_{kTutorial2Delay};
  Brindle::Utility::GameTimer RepairTalkTimer_{kFixMessageDelay};
};

}  // namespace App::scripts::System
