/*
 * Runs the scene as a state machine: Awake registers the setup methods, Start enters Setup, and
 * Update drives the current state. Setup loads the saved game and, once the fade ends, leads to
 * the first tutorial or to Walk, from which talks, consoles, events and the pause branch off. The
 * states pass their target along in NearGimmick_ and NearStateData_, which must be filled before a
 * state that dereferences them is entered. Changes of state go through Change, which stamps the
 * frame so that one key press does not act in two states.
 */
#include "game/system/flow/GameModeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/event/EventManager.h"
#include "game/system/CommandManager.h"
#include "game/system/FlagManager.h"
#include "game/system/Nazo.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/FlowReports.h"
#include "game/system/flow/GameWindows.h"
#include "game/system/flow/WorldRefresh.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using Define::Flag;
using FlowReports::Action;
using FlowReports::Category;
using FlowReports::DataType;
using FlowReports::Label;
using FlowReports::View;
using Tutorial::TutorialManager;

constexpr std::string_view kTitleScene = "Title";

Player::PlayerBehaviour* ThePlayer() {
  const Player::PlayerManager* players = Player::PlayerManager::I();
  return players != nullptr ? players->Player() : nullptr;
}

// Takes `flag` out of `list` if it is there, storing it off: what a continued game drops.
bool Drop(std::vector<Flag>& list, Flag flag) {
  const auto found = std::find(list.begin(), list.end(), flag);
  if (found == list.end()) return false;
  list.erase(found);
  // The save is changed as well as the list, because LoadSavedGame calls Load a second time and a
  // flag taken out of the list alone could come back there.
  SaveDataManager::I()->OffFlag(flag);
  return true;
}

}  // namespace

// Each setup method adds the enter, update and exit handlers of its state. A new state needs its
// setup method in this list, or its handlers are not registered.
void GameModeManager::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&GameModeManager::SetupStateNone,
                       &GameModeManager::SetupStateSetup,
                       &GameModeManager::SetupStateTutorial,
                       &GameModeManager::SetupStateWalk,
                       &GameModeManager::SetupStateTalk,
                       &GameModeManager::SetupStateTalkMoveGiimick,
                       &GameModeManager::SetupStateTalkFlagGimmick,
                       &GameModeManager::SetupStateNazoInput,
                       &GameModeManager::SetupStateNazoSuccessTalk,
                       &GameModeManager::SetupStateNazoSuccessFlag,
                       &GameModeManager::SetupStateConsole,
                       &GameModeManager::SetupStateConsoleFailedTalk,
                       &GameModeManager::SetupStateRepairTalk,
                       &GameModeManager::SetupStateRepairMoveGimmick,
                       &GameModeManager::SetupStateRepairFlagGimmick,
                       &GameModeManager::SetupStateEvent,
                       &GameModeManager::SetupStatePause,
                       &GameModeManager::SetupStatePauseConsole,
                       &GameModeManager::SetupStatePauseRepair,
                       &GameModeManager::SetupStateEnding,
                       &GameModeManager::SetupStateHint,
                       &GameModeManager::SetupStateItem,
                       &GameModeManager::SetupStateToTitle,
                       &GameModeManager::SetupStateTutorial2});
}

void GameModeManager::Start() { Change(State::Setup); }

void GameModeManager::Update() { StateMachine_.UpdateState(); }

void GameModeManager::OnApplicationPause(bool paused) {
  // Going to the background may be the last thing the game is told, so the place is kept here
  // without waiting for a change of state.
  if (paused) PlaceKeeper_.Keep();
}

void GameModeManager::Change(State next) {
  // A quiet moment: the player's place is kept as the state changes.
  PlaceKeeper_.Keep();
  // Stamped before the machine switches, so that handlers run from within the call already see the
  // new state as fresh. Enter handlers may call Change themselves, as EnterWalk and EnterTalkFlag
  // do.
  stateFrame_ = engine::Time::frameCount();
  StateMachine_.Change(next);
}

engine::Vec3 GameModeManager::PlayerPosition() {
  const Player::PlayerBehaviour* player = ThePlayer();
  return player != nullptr ? player->transform().position() : engine::Vec3{};
}

engine::Vec2 GameModeManager::PlayerFacing() {
  const Player::PlayerBehaviour* player = ThePlayer();
  // Without a player the facing is a unit vector along negative y rather than zero, so the
  // searches that take it still get a direction.
  return player != nullptr ? player->Facing() : engine::Vec2{0.0f, -1.0f};
}

bool GameModeManager::PressedConfirm() const {
  const InputManager* input = InputManager::I();
  return !IsFreshState() && input != nullptr && input->IsPressConfirm();
}

bool GameModeManager::PressedBack() const {
  const InputManager* input = InputManager::I();
  return !IsFreshState() && input != nullptr && input->IsPressBack();
}

// True for the rest of the frame in which the state changed. After a change in frame 120 the
// Pressed tests answer false throughout 120 and can answer true from 121 on.
bool GameModeManager::IsFreshState() const { return stateFrame_ == engine::Time::frameCount(); }

// A press that ended the previous state (the A that closed a message) must
// not also act in the state it led to.
bool GameModeManager::PressedA() const {
  const InputManager* input = InputManager::I();
  return !IsFreshState() && input != nullptr && input->IsPressA();
}

bool GameModeManager::PressedB() const {
  const InputManager* input = InputManager::I();
  return !IsFreshState() && input != nullptr && input->IsPressB();
}

// A state not named here answers false, so a new state that belongs to this group has to be added
// by hand.
bool GameModeManager::IsNoPush() const {
  switch (CurrentState()) {
    case State::RepairFlagGimmick:
    case State::RepairMoveGimmick:
    case State::TalkMoveGiimick:
    case State::NazoSuccessFlag:
    case State::Ending:
    case State::PauseRepair:
    case State::ToTitle:
    case State::Tutorial:
      return true;
    default:
      return false;
  }
}

// Either flag is enough. EnterEnding tells the two apart, and the bad end wins if both are set.
bool GameModeManager::CheckEnd() {
  const FlagManager& flags = *FlagManager::I();
  return flags.IsFlag(Flag::Del_Player_Bad_End) || flags.IsFlag(Flag::LeftBugZero);
}

// Some riddle flags also stand for an item. Both flags are set before ReselectWorld, so one
// refresh of the world sees the two together.
void GameModeManager::UpdateFlag(Flag flag) {
  FlagManager& flags = *FlagManager::I();
  flags.SetFlag(flag, true);
  if (const Flag item = UI::NazoUIManager::ToFlagFromNazoFlag(flag); item != Flag::None) flags.SetFlag(item, true);
  ReselectWorld();
}

void GameModeManager::PlayDoorSE(Flag flag) {
  // The comparison relies on the order of the enumerators: whatever is declared between
  // Door00_Open and Door05_Open gets the door sound.
  if (flag >= Flag::Door00_Open && flag <= Flag::Door05_Open) GameWindows::PlaySE(SoundManager::SE::Door);
}

void GameModeManager::Capture(Gimmick::GimmickController* gimmick) {
  // Both members are cleared together, so no earlier target lingers. IsTargetCommand then matches
  // nothing, and a command typed at the console ends in ConsoleFailedTalk.
  if (gimmick == nullptr) {
    NearGimmick_.reset();
    NearStateData_.reset();
    return;
  }
  // The reference is weak because the gimmick may go away while it is captured. The states that
  // use it test for null first.
  NearGimmick_ = engine::WeakRef<Gimmick::GimmickController>(gimmick, gimmick->lifeWatch());
  NearStateData_ = gimmick->CurrentData();
}

// The console aims at the nearest bug, while a talk aims at the nearest icon, so the two searches
// can pick different gimmicks from the same spot. Finding nothing is allowed and clears the
// target.
void GameModeManager::TargetNearestBug() {
  const Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I();
  Capture(gimmicks != nullptr
              ? gimmicks->GetNearBugGimmick(PlayerPosition(), Player::PlayerManager::Length, PlayerFacing())
              : nullptr);
}

// --- Setup: the fade from black and the load of the saved game ---

void GameModeManager::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::SetupStateSetup() {
  StateMachine_.Add(
      State::Setup, [this](State) { EnterSetup(); },
      [this] {
        // The load runs once, on the first update after entering. Clearing the flag keeps it from
        // running again on the frames that the fade still lasts.
        if (!setupPending_) return;
        setupPending_ = false;
        LoadSavedGame();
      },
      Machine::Empty);
}

void GameModeManager::EnterSetup() {
  setupPending_ = true;
  if (auto* sound = SoundManager::I()) sound->PlayBGM(SoundManager::BGM::Game, true);
  // The flag is read when the fade ends, not when it starts, so LoadSavedGame must have run by
  // then. A save in which the first rock is already repaired goes to Walk, a new game to the
  // tutorial.
  GameWindows::FadeFromBlack(
      kFadeTime, [this] { Change(FlagManager::I()->IsFlag(Flag::Rock00_DelRock) ? State::Walk : State::Tutorial); });
}

// The order matters: flags are dropped from the list before it reaches the flag manager, the
// events and the gimmicks, and the player's place is restored only after the world has been
// rebuilt.
void GameModeManager::LoadSavedGame() {
  SaveDataManager& save = *SaveDataManager::I();
  FlagManager& flags = *FlagManager::I();
  std::vector<Flag> list = save.Load(flags.ToAllFlagList());
  Drop(list, Flag::DelPlayer);
  // A game that reached its end continues just before its last step.
  if (Drop(list, Flag::LeftBugZero)) {
    // Stored flags Rock00_DelRock, Mirror00_DelPlayer, AddPlayer and LeftBugZero leave just
    // Rock00_DelRock. With LeftBugZero kept, CheckEnd would hold and the first EnterWalk would go
    // straight to the ending where the scene has one. Without LeftBugZero in the save, the other
    // two stay.
    Drop(list, Flag::Mirror00_DelPlayer);
    Drop(list, Flag::AddPlayer);
  }
  flags.SetFlag(list, true);
  flags.SetFlag(Flag::IsStart, true);
  // BUGY and VUVA stand where the events already seen left them.
  if (Event::EventManager* events = Event::EventManager::I()) events->ForceSet(list);
  Gimmick::GimmickManager& gimmicks = *Gimmick::GimmickManager::I();
  gimmicks.UpdateData(list);
  flags.UpdateBugNumFlag();
  // The second pass loads afresh instead of reusing the list, which was made before
  // UpdateBugNumFlag ran.
  gimmicks.UpdateData(save.Load(flags.ToAllFlagList()));
  // Where the player was left, now that the world stands as it was.
  PlaceKeeper_.Restore();
  save.Save();
  if (CommandManager* commands = CommandManager::I()) {
    commands->Load();
    // Read after the drops above: a finished game continued before its last step does not count
    // the player as added, so JudgePauseConsole can accept the ADD command again.
    if (flags.IsFlag(Flag::AddPlayer)) commands->SetAddPlayer();
  }
  SetupUI();
  // Touches are hooked up after the flags are in place, because OnTouch asks them whether a
  // trigger is armed.
  SetupPlayer();
  if (UI::PauseUIManager* pause = GameWindows::PauseMenu()) {
    pause->SetToTitleAction([this] { Change(State::ToTitle); });
    if (flags.IsFlag(Flag::AddPlayer)) pause->AddPlayer();
  }
}

// --- Walking ---

void GameModeManager::SetupStateWalk() {
  StateMachine_.Add(
      State::Walk, [this](State) { EnterWalk(); }, [this] { UpdateWalk(); }, [this](State) { ExitWalk(); });
}

void GameModeManager::EnterWalk() {
  // A repair or a talk can raise the final flag on the way back here. Testing first keeps the
  // banner and the pad from being put up for a walk that is over. In a scene without an ending the
  // walk goes on.
  if (CheckEnd() && HasEnding()) {
    Change(State::Ending);
    return;
  }
  FlowReports::Track(View::GameMove);
  // The banner shows during free walking only.
  if (auto* ads = Ads::AdsManager::I()) ads->ShowBanner();
  if (auto* camera = CameraManager::I()) camera->FollowPlayer();
  GameWindows::OpenPad(true, true, true);
  GameWindows::ShowLeftMenu(true, false);
  GameWindows::ShowSearchButton(true);
}

void GameModeManager::UpdateWalk() {
  // Tested again each frame for a flag that is raised after the state was entered.
  if (CheckEnd() && HasEnding()) {
    Change(State::Ending);
    return;
  }
  // A notice over the walk (a save that cannot be written) holds the keys until it is answered.
  if (GameWindows::IsDialogOpen()) {
    // The player may have been under way when the notice came up, so a zero move is sent to stop
    // them.
    if (Player::PlayerBehaviour* player = ThePlayer()) player->Move({});
    return;
  }
  // The keys are tried in a fixed order, and at most one acts in a frame: pause, item, B, then A.
  // With B and A pressed together beside an icon, the console opens and no talk starts.
  if (!IsFreshState() && InputManager::I()->IsPressPause()) {
    OnPauseButton();
    return;
  }
  if (!IsFreshState() && InputManager::I()->IsPressItem()) {
    OnItemButton();
    return;
  }
  const Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I();
  Gimmick::GimmickController* icon =
      gimmicks != nullptr
          ? gimmicks->GetNearIconGimmick(PlayerPosition(), Player::PlayerManager::Length, PlayerFacing())
          : nullptr;
  if (PressedB()) {
    // The target has to be chosen before the console opens, since JudgeConsole compares the typed
    // text with its command.
    TargetNearestBug();
    FlowReports::Track(Category::Button, Action::Game_Console, Label::Normal, DataType::PositionAndLeftBug);
    Change(State::Console);
  } else if (icon != nullptr && PressedA()) {
    // Must come before the change to Talk, because EnterTalk dereferences NearStateData_.
    Capture(icon);
    FlowReports::Track(Category::Button, Action::Game_Search,
                       icon->gameObject().name() + "_" + std::to_string(icon->CurrentIndex()),
                       DataType::PositionAndLeftBug);
    Change(State::Talk);
  } else {
    // Reached only when no key started something else, so the player does not take a step in the
    // frame that leaves the walk.
    if (Player::PlayerBehaviour* player = ThePlayer()) player->Move(InputManager::I()->Move());
    GameWindows::UpdateNearIcon(icon);
  }
}

// Takes down the banner and search button and stops the player, who gets no stick input from the
// states that follow. The pad is left to the next state: a talk switches it to its OK form, a
// console closes it.
void GameModeManager::ExitWalk() {
  if (auto* ads = Ads::AdsManager::I()) ads->HideBanner();
  GameWindows::ShowSearchButton(false);
  if (Player::PlayerBehaviour* player = ThePlayer()) player->Move({});
  GameWindows::ResetCrossKey();
}

// --- Talking ---

void GameModeManager::SetupStateTalk() {
  StateMachine_.Add(
      State::Talk, [this](State prev) { EnterTalk(prev); }, [this] { UpdateTalk(); }, Machine::Empty);
}

void GameModeManager::EnterTalk(State prev) {
  // Done before the early return, because the console closed the pad and the talk needs it back.
  GameWindows::OpenPadOk();
  // Back from a console opened over the talk: its message is still open.
  if (prev == State::Console) return;
  FaceTalkedTo();
  // The closing callback is empty: UpdateTalk notices the end of the talk by asking whether the
  // message is still open.
  GameWindows::OpenMessage(UI::MessageWindowUI::Arg(
      *NearStateData_, [] {}, false));
}

// The player turns to whoever they talk to, and stays so when the talk ends.
void GameModeManager::FaceTalkedTo() {
  Player::PlayerBehaviour* player = ThePlayer();
  const Gimmick::GimmickController* gimmick = NearGimmick_.get();
  if (player == nullptr || gimmick == nullptr) return;
  // The direction runs from the player to the gimmick. With the player at (1, 2) and the gimmick
  // at (3, 2) it is (2, 0), along positive x.
  player->Face((gimmick->Position() - player->Position()).xy());
}

void GameModeManager::UpdateTalk() {
  // Tested before the message, so B wins if both happen in one frame. The target is not chosen
  // anew: a console opened over a talk works on whoever is being talked to.
  if (PressedB()) {
    FlowReports::Track(Category::Button, Action::Game_Console, Label::Normal, DataType::PositionAndLeftBug);
    Change(State::Console);
  } else if (!GameWindows::IsMessageOpen()) {
    // A riddle skips the talk's own move and flag steps; its flag comes from Input once it is
    // solved.
    Change(NearStateData_->Input != nullptr ? State::NazoInput : State::TalkMoveGiimick);
  }
}

void GameModeManager::SetupStateTalkMoveGiimick() {
  StateMachine_.Add(
      State::TalkMoveGiimick, [this](State) { EnterTalkMove(); }, Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::EnterTalkMove() {
  GameWindows::HideNearIcon();
  Gimmick::GimmickController* gimmick = NearGimmick_.get();
  // With nothing to move, or the gimmick gone, the flag step follows at once, so the talk still
  // has its effect.
  if (gimmick == nullptr || !NearStateData_->IsMove) {
    Change(State::TalkFlagGimmick);
    return;
  }
  gimmick->Move(
      NearStateData_->Move,
      [this] {
        // The move ends at some later time. The test keeps a late callback from pulling the flow
        // out of another state; the tutorials' callbacks are guarded in the same way.
        if (CurrentState() == State::TalkMoveGiimick) Change(State::TalkFlagGimmick);
      },
      NearStateData_->IsMoveOneFrame);
}

void GameModeManager::SetupStateTalkFlagGimmick() {
  StateMachine_.Add(
      State::TalkFlagGimmick, [this](State) { EnterTalkFlag(); }, Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::EnterTalkFlag() {
  if (NearStateData_->IsFlag) {
    // Must come first: it reselects the world, and the door check below reads the gimmick's data
    // afterwards.
    UpdateFlag(NearStateData_->Flag);
    // A door's opened state names its flag: the sound follows the state the talk led to.
    if (const Gimmick::GimmickController* gimmick = NearGimmick_.get()) PlayDoorSE(gimmick->CurrentData().Flag);
  }
  Change(State::Walk);
}

// --- The tutorials and the title ---

void GameModeManager::SetupStateTutorial() {
  StateMachine_.Add(
      State::Tutorial,
      [this](State) {
        GameWindows::PlayTutorial(TutorialManager::Tutorial::Tutorial00, [this] {
          if (CurrentState() == State::Tutorial) Change(State::Walk);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::SetupStateTutorial2() {
  StateMachine_.Add(
      State::Tutorial2,
      [this](State) {
        // Cleared on entry together with the timer, so that a second visit to this state waits and
        // plays again.
        tutorial2Started_ = false;
        Tutorial2Timer_.ResetTimer();
      },
      [this] { UpdateTutorial2(); }, Machine::Empty);
}

void GameModeManager::UpdateTutorial2() {
  Tutorial2Timer_.UpdateTimer();
  // The timer stays up once its time has passed, so without tutorial2Started_ the tutorial would
  // be started again on each later frame.
  if (!Tutorial2Timer_.IsTimeUp() || tutorial2Started_) return;
  tutorial2Started_ = true;
  GameWindows::PlayTutorial(TutorialManager::Tutorial::Tutorial02, [this] {
    if (CurrentState() == State::Tutorial2) Change(State::Walk);
  });
}

void GameModeManager::SetupStateToTitle() {
  StateMachine_.Add(
      State::ToTitle,
      [](State) {
        // The scene is loaded from the fade's callback, so the switch happens behind a black
        // screen. The callback needs no state test, because this state's empty update does not
        // lead anywhere else.
        GameWindows::FadeToBlack(kFadeTime, [] {
          GameWindows::ShowLeftMenu(false, false);
          engine::SceneManager::Current().LoadScene(kTitleScene);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::System
