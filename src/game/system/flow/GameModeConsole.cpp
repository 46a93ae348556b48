// The states in which the player types commands at the world's objects, sees
// them repaired, and answers riddles.
#include <string>

#include "engine/core/FrameClock.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectRepairController.h"
#include "game/system/CommandManager.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/FlowReports.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/GameWindows.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickController.h"

namespace App::scripts::System {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using Define::Flag;
using FlowReports::Action;
using FlowReports::Category;
using FlowReports::DataType;
using FlowReports::Label;

// "{0}" in a command stands for the player's name (DEL {0} at the mirror).
std::string WithPlayerName(std::string command) {
  const std::string& name = PlayerName::Get();
  for (std::size_t at = command.find("{0}"); at != std::string::npos; at = command.find("{0}", at + name.size())) {
    command.replace(at, 3, name);
  }
  return command;
}

void SetPauseBackEnabled(bool enabled) {
  if (UI::PauseUIManager* pause = GameWindows::PauseMenu()) pause->SetButtonEnable(enabled);
}

void ReportConsoleOpened() {
  FlowReports::Track(Category::Button, Action::Game_Console, Label::Normal, DataType::PositionAndLeftBug);
}

// The keyboard covers the lower part of the view: while it is up the player
// stands this much higher, so that they and what lies in reach below them stay
// in sight between the keyboard and the console.
constexpr engine::Vec2 kLiftOverKeyboard{0.0f, 2.25f};

void LiftPlayer(bool lifted) {
  if (auto* camera = CameraManager::I()) camera->SetFollowOffset(lifted ? kLiftOverKeyboard : engine::Vec2{});
}

}  // namespace

// --- The console and its judgement ---

void GameModeManager::OpenConsoleWindow(State prev, CommandToNext commandToNext) {
  UI::ConsoleWindowUI* console = GameWindows::ConsoleWindow();
  if (console == nullptr) return;
  ++consoleOpenings_;
  // The memo pad is at hand while typing; leaving the console puts its
  // button back as it was (a riddle's console keeps it).
  const bool memoWasShown = GameWindows::IsMemoButtonShown();
  GameWindows::ShowMemoButton(true);
  console->Open([this, commandToNext =
                           std::move(commandToNext)](const std::string& text) { OnConsoleEnter(text, commandToNext); },
                [this, prev, memoWasShown] {
                  // Once a command is being applied there is no way back.
                  if (IsRepair_) return;
                  if (!memoWasShown) GameWindows::ShowMemoButton(false);
                  Change(prev);
                });
}

void GameModeManager::OnConsoleEnter(const std::string& text, const CommandToNext& commandToNext) {
  if (IsRepair_) return;
  GameWindows::ShowMemoButton(false);
  GameWindows::ShowLeftMenu(true, false);
  const State next = commandToNext(text);
  if (next == State::ConsoleFailedTalk) {
    Command_ = text;
    Change(State::ConsoleFailedTalk);
    return;
  }
  AcceptCommand(text, next);
}

void GameModeManager::AcceptCommand(const std::string& text, State next) {
  if (CommandManager* commands = CommandManager::I()) commands->Set(text);
  SetPauseBackEnabled(false);
  // Every accepted command sounds the same.
  GameWindows::PlaySE(SoundManager::SE::CommandChg);
  GameWindows::CloseRiddleSheets();
  GameWindows::CloseCommandList();
  GameWindows::CloseMessage();
  // The typed line stays up under the effect for a moment. A quick repair is
  // back to walking before then, and a console opened since is not this one.
  Invoke(
      [this, opening = consoleOpenings_] {
        if (opening != consoleOpenings_) return;
        GameWindows::HideNearIcon();
        GameWindows::CloseConsoleWindow();
      },
      kCloseConsoleDelay);
  IsRepair_ = true;
  GameWindows::CloseKeyboard();
  auto onEnd = [this, next] {
    SetPauseBackEnabled(true);
    IsRepair_ = false;
    GameWindows::CloseMessage();
    Change(next);
  };
  const auto* effects = ::EffectManager::I();
  if (effects != nullptr && effects->Repair != nullptr) {
    // The sparkles play over what is repaired; over the player when they add themself back.
    effects->Repair->transform().setPosition(NearGimmick_ && next != State::PauseRepair ? NearGimmick_->Position()
                                                                                        : PlayerPosition());
    effects->Repair->Play(std::move(onEnd), kRepairEffectTime);
  } else {
    onEnd();
  }
}

bool GameModeManager::IsTargetCommand(const std::string& text) const {
  return NearGimmick_ && NearStateData_ && !text.empty() && text == WithPlayerName(NearStateData_->Command);
}

bool GameModeManager::IsOtherCommand(const std::string& text) {
  const CommandManager* commands = CommandManager::I();
  return commands != nullptr && commands->IsExistCommand(text);
}

GameModeManager::State GameModeManager::JudgeConsole(const std::string& text) const {
  if (IsTargetCommand(text)) {
    FlowReports::Track(Category::Nazo, Action::Success, Brindle::Utility::ToString(NearStateData_->RepairFlag),
                       DataType::LeftBug);
    return State::RepairMoveGimmick;
  }
  FlowReports::Track(Category::Nazo, Action::Failed, text, DataType::PositionAndLeftBug);
  return State::ConsoleFailedTalk;
}

GameModeManager::State GameModeManager::JudgePauseConsole(const std::string& text) const {
  UI::PauseUIManager* pause = GameWindows::PauseMenu();
  // The player writes themself back into the world's list of characters.
  if (!FlagManager::I()->IsFlag(Flag::AddPlayer) && pause != nullptr && pause->IsAddPlayer() &&
      text == "ADD " + PlayerName::Get()) {
    FlowReports::Track(Category::Nazo, Action::Success, "ADD MYSELF", DataType::PositionAndLeftBug);
    return State::PauseRepair;
  }
  const State next = JudgeConsole(text);
  if (next == State::RepairMoveGimmick && pause != nullptr) pause->ForceClose();
  return next;
}

void GameModeManager::CloseConsole() {
  LiftPlayer(false);
  GameWindows::CloseCommandList();
  GameWindows::ShowLeftMenu(true, false);
  GameWindows::CloseConsoleWindow();
}

void GameModeManager::SetupStateConsole() {
  StateMachine_.Add(
      State::Console,
      [this](State prev) {
        GameWindows::ClosePad();
        GameWindows::ShowLeftMenu(true, true);
        LiftPlayer(true);
        OpenConsoleWindow(prev, [this](const std::string& text) { return JudgeConsole(text); });
      },
      Machine::EmptyUpdate, [this](State) { CloseConsole(); });
}

void GameModeManager::SetupStatePauseConsole() {
  StateMachine_.Add(
      State::PauseConsole,
      [this](State prev) {
        GameWindows::ClosePad();
        GameWindows::ShowLeftMenu(true, true);
        OpenConsoleWindow(prev, [this](const std::string& text) { return JudgePauseConsole(text); });
      },
      Machine::EmptyUpdate, [this](State) { CloseConsole(); });
}

// --- The reply to a command that did nothing ---

void GameModeManager::SetupStateConsoleFailedTalk() {
  StateMachine_.Add(
      State::ConsoleFailedTalk, [this](State) { EnterConsoleFailedTalk(); }, [this] { UpdateConsoleFailedTalk(); },
      Machine::Empty);
}

void GameModeManager::EnterConsoleFailedTalk() {
  GameWindows::CloseConsoleWindow();
  GameWindows::CloseMessage();
  if (UI::PauseUIManager* pause = GameWindows::PauseMenu()) pause->Close();
  GameWindows::PlaySE(SoundManager::SE::NoCommand);
  GameWindows::OpenPadOk();
  UI::MessageWindowUI::Arg arg = UI::MessageWindowUI::Arg::CreateFailedArg();
  if (IsOtherCommand(Command_)) arg.MessageIDList = {Define::TextID::Not_Console};
  GameWindows::OpenMessage(std::move(arg));
}

void GameModeManager::UpdateConsoleFailedTalk() {
  if (PressedB()) {
    ReportConsoleOpened();
    Change(State::Console);
  } else if (!GameWindows::IsMessageOpen()) {
    Change(State::Walk);
  }
}

// --- The repair ---

void GameModeManager::SetupStateRepairMoveGimmick() {
  StateMachine_.Add(
      State::RepairMoveGimmick, [this](State) { EnterRepairMove(); }, Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::EnterRepairMove() {
  GameWindows::HideNearIcon();
  Gimmick::GimmickController* gimmick = NearGimmick_.get();
  const Gimmick::GimmickStateData& state = *NearStateData_;
  auto toFlag = [this] {
    if (CurrentState() == State::RepairMoveGimmick) Change(State::RepairFlagGimmick);
  };
  if (gimmick != nullptr && state.IsDelBugy) {
    // The creature shakes away while its last words play by themselves; the
    // repair goes on once both are over.
    auto pending = std::make_shared<int>(2);
    auto oneDone = [toFlag, pending] {
      if (--*pending == 0) toFlag();
    };
    UI::MessageWindowUI::Arg arg(state, oneDone, true);
    arg.Feed = UI::MessageWindowUI::Arg::FeedType::Auto;
    arg.DisplayTime = kDelBugyMessageTime;
    GameWindows::OpenMessage(std::move(arg));
    gimmick->DelBugy(oneDone);
  } else if (gimmick != nullptr && state.IsRepairMove) {
    gimmick->Move(state.Move, toFlag, state.IsMoveOneFrame);
  } else {
    Change(State::RepairFlagGimmick);
  }
}

void GameModeManager::OnceNextFrame(State next) {
  if (!IsFreshState()) Change(next);
}

void GameModeManager::SetupStateRepairFlagGimmick() {
  StateMachine_.Add(
      State::RepairFlagGimmick, [this](State) { UpdateFlag(NearStateData_->RepairFlag); },
      [this] { OnceNextFrame(State::RepairTalk); }, Machine::Empty);
}

void GameModeManager::SetupStateRepairTalk() {
  StateMachine_.Add(
      State::RepairTalk, [this](State prev) { EnterRepairTalk(prev); }, [this] { UpdateRepairTalk(); }, Machine::Empty);
}

void GameModeManager::EnterRepairTalk(State prev) {
  const Gimmick::GimmickStateData& state = *NearStateData_;
  if (prev == State::Console) {
    ReportConsoleOpened();
    GameWindows::OpenPadOk();
    return;
  }
  if (state.RepairFlag == Flag::Rock00_DelRock) {
    // The first repair is followed by the tutorial on the bug counter instead.
    GameWindows::OpenPadOk();
    Change(State::Tutorial2);
    return;
  }
  if (state.FixMessage == nullptr || state.IsDelBugy) {
    GameWindows::OpenPadOk();
    Change(State::Walk);
    return;
  }
  RepairTalkTimer_.ResetTimer();
  talkShown_ = false;
}

void GameModeManager::UpdateRepairTalk() {
  if (!talkShown_) {
    RepairTalkTimer_.UpdateTimer();
    if (!RepairTalkTimer_.IsTimeUp()) return;
    talkShown_ = true;
    GameWindows::OpenPadOk();
    GameWindows::OpenMessage(UI::MessageWindowUI::Arg(
        *NearStateData_,
        [this] {
          if (CurrentState() == State::RepairTalk) Change(State::Walk);
        },
        true));
    return;
  }
  if (PressedB()) {
    ReportConsoleOpened();
    Change(State::Console);
  }
}

void GameModeManager::SetupStatePauseRepair() {
  StateMachine_.Add(
      State::PauseRepair,
      [this](State) {
        UI::PauseUIManager* pause = GameWindows::PauseMenu();
        if (pause != nullptr) pause->AddPlayer();
        UpdateFlag(Flag::AddPlayer);
        SetPauseBackEnabled(false);
      },
      [this] { OnceNextFrame(CheckEnd() && HasEnding() ? State::Ending : State::Pause); },
      [](State) { SetPauseBackEnabled(true); });
}

// --- Riddles ---

void GameModeManager::SetupStateNazoInput() {
  StateMachine_.Add(
      State::NazoInput, [this](State) { EnterNazoInput(); }, [this] { UpdateNazoInput(); },
      [](State) {
        GameWindows::CloseRiddleWindows();
        GameWindows::ShowMemoButton(false);
      });
}

void GameModeManager::EnterNazoInput() {
  // The riddle window has its own confirm and leave buttons: the pad's A-OK
  // area and its stick would lie over the wheels' arrows.
  GameWindows::ClosePad();
  GameWindows::HideNearIcon();
  riddleAnswered_ = false;
  const Gimmick::GimmickInputUserData& input = *NearStateData_->Input;
  if (UI::InputNazoWindowUI* window = GameWindows::RiddleWindow(input.IsFive))
    window->Open(input.Title, input.WordList);
  GameWindows::ShowMemoButton(true);
  // The first wheels a player meets are explained over them, once a game
  // (after the letter, they were explained with its sheet already).
  SaveDataManager* save = SaveDataManager::I();
  if (save != nullptr && !save->IsWheelsExplained()) {
    save->SetWheelsExplained();
    save->Save();
    GameWindows::PlayTutorial(Tutorial::TutorialManager::Tutorial::Tutorial03, [] {});
  }
}

void GameModeManager::UpdateNazoInput() {
  if (riddleAnswered_) return;
  if (PressedBack()) {
    // Left without an answer: the riddle waits for the next talk.
    Change(State::Walk);
    return;
  }
  if (!PressedConfirm()) return;
  const Gimmick::GimmickInputUserData& input = *NearStateData_->Input;
  const UI::InputNazoWindowUI* window = GameWindows::RiddleWindow(input.IsFive);
  const std::string result = window != nullptr ? window->GetResult() : std::string();
  // From here the wheels wait for the line or the flash: later presses do not answer again.
  riddleAnswered_ = true;
  if (result != input.Success) {
    FlowReports::Track(Category::Nazo, Action::Failed, input.Success + "_" + result, DataType::PositionAndLeftBug);
    AnswerWrong();
    return;
  }
  FlowReports::Track(Category::Nazo, Action::Success, input.Success, DataType::PositionAndLeftBug);
  GameWindows::FlashWhite(kFlashTime, [this] {
    if (CurrentState() == State::NazoInput) Change(State::NazoSuccessFlag);
  });
}

// The player says it is not the answer over the held wheels; the window
// closes with the line.
void GameModeManager::AnswerWrong() {
  if (UI::InputNazoWindowUI* window = GameWindows::RiddleWindow(NearStateData_->Input->IsFive)) window->Pause();
  GameWindows::PlaySE(SoundManager::SE::NoCommand);
  GameWindows::OpenPadOk();
  UI::MessageWindowUI::Arg arg = UI::MessageWindowUI::Arg::CreateFailedArg();
  arg.MessageIDList = {Define::TextID::NazoWrong};
  arg.OnExit = [this] {
    if (CurrentState() == State::NazoInput) Change(State::Walk);
  };
  GameWindows::OpenMessage(std::move(arg));
}

void GameModeManager::SetupStateNazoSuccessFlag() {
  StateMachine_.Add(
      State::NazoSuccessFlag,
      [this](State) {
        UpdateFlag(NearStateData_->Input->Flag);
        GameWindows::PlaySE(SoundManager::SE::Solve);
      },
      [this] { OnceNextFrame(State::NazoSuccessTalk); }, Machine::Empty);
}

void GameModeManager::SetupStateNazoSuccessTalk() {
  StateMachine_.Add(
      State::NazoSuccessTalk, [this](State prev) { EnterNazoSuccessTalk(prev); },
      [this] {
        if (!PressedB()) return;
        ReportConsoleOpened();
        Change(State::Console);
      },
      Machine::Empty);
}

void GameModeManager::EnterNazoSuccessTalk(State prev) {
  GameWindows::OpenPadOk();
  if (prev == State::Console) return;
  const Gimmick::GimmickInputUserData& input = *NearStateData_->Input;
  if (input.SuccessMessage == nullptr) {
    Change(State::Walk);
    return;
  }
  GameWindows::OpenMessage(UI::MessageWindowUI::Arg(
      *NearStateData_,
      [this] {
        if (CurrentState() == State::NazoSuccessTalk) Change(State::Walk);
      },
      input));
}

}  // namespace App::scripts::System
