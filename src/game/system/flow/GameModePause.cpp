// The pause menu, the pause console's way in, the item window, and the side
// buttons wired once the saved game is loaded.
#include "game/ads/AdsManager.h"
#include "game/hint/HintModeManager.h"
#include "game/system/Nazo.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/FlowReports.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/GameWindows.h"
#include "game/ui/hint/HintManager.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/memo/MemoManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/world/GimmickManager.h"

namespace App::scripts::System {
namespace {

using FlowReports::Action;
using FlowReports::Category;
using FlowReports::DataType;
using FlowReports::Label;
using FlowReports::View;

}  // namespace

void GameModeManager::SetupUI() {
  const Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I();
  GameWindows::OpenBugCounter(gimmicks != nullptr ? gimmicks->CountBug() : 0);
  const UI::UIManager* ui = UI::UIManager::I();
  if (ui == nullptr) return;
  if (UI::ControllerUI* pad = ui->Controller()) pad->SetupPauseButton([this] { OnPauseButton(); });
  if (UI::LeftMenuUI* menu = ui->LeftMenu()) {
    // A game whose hint pages could not be read shows no hint button.
    const Hint::HintManager* hints = Hint::HintManager::I();
    if (hints != nullptr && !hints->HintUserDataList().empty() && HintModeManager::I() != nullptr) {
      menu->SetupHintButton([this] { OnHintButton(); });
    }
    menu->SetupCommandButton([this] { OnCommandButton(); });
    menu->SetupMemoButton([this] { OnMemoButton(); });
  }
  GameWindows::ShowLeftMenu(true, false);
  if (UI::ControllerUI* pad = ui->Controller()) pad->SetupItemButton([this] { OnItemButton(); });
}

void GameModeManager::OnPauseButton() {
  if (IsNoPush()) return;
  Change(State::Pause);
}

void GameModeManager::OnItemButton() {
  if (CurrentState() != State::Walk) return;
  FlowReports::Track(Category::Button, Action::Game_Item, Label::Open, DataType::PositionAndLeftBug);
  FlowReports::Track(View::Item);
  Change(State::Item);
}

void GameModeManager::OnCommandButton() {
  if (IsNoPush() || IsRepair_) return;
  if (GameWindows::IsCommandListOpen()) {
    FlowReports::Track(Category::Button, Action::Game_Console, Label::Close, DataType::PositionAndLeftBug);
    GameWindows::CloseCommandList();
  } else {
    FlowReports::Track(Category::Button, Action::Game_Console, Label::Open, DataType::PositionAndLeftBug);
    GameWindows::OpenCommandList();
  }
}

void GameModeManager::OnMemoButton() {
  if (IsNoPush() || IsRepair_) return;
  FlowReports::Track(Category::Button, Action::Game_Memo, Label::Open, DataType::PositionAndLeftBug);
  if (MemoManager* memo = MemoManager::I()) memo->Open();
}

// The hints run over the current state, which goes on beneath the window.
void GameModeManager::OnHintButton() {
  if (IsNoPush() || IsRepair_) return;
  GameWindows::ResetCrossKey();
  const View viewBefore = FlowReports::CurrentView();
  FlowReports::Track(View::ToHint);
  FlowReports::Track(Category::Button, Action::Game_Hint, Label::Open, DataType::PositionAndLeftBug);
  UI::HintWindowUI* window = UI::UIManager::I()->HintWindow();
  if (window != nullptr) window->SetHindFade(true);
  const State stateBefore = CurrentState();
  Ads::AdsManager* ads = Ads::AdsManager::I();
  if (ads != nullptr) ads->HideBanner();
  HintModeManager::I()->Open(Hint::HintManager::I()->HintUserDataList(), [stateBefore, viewBefore] {
    if (Ads::AdsManager* banner = Ads::AdsManager::I(); banner != nullptr && stateBefore == State::Walk) {
      banner->ShowBanner();
    }
    FlowReports::Track(viewBefore);
    if (UI::UIManager* windows = UI::UIManager::I()) {
      if (UI::HintWindowUI* fade = windows->HintWindow()) fade->SetHindFade(false);
    }
  });
}

void GameModeManager::SetupStatePause() {
  StateMachine_.Add(
      State::Pause, [this](State prev) { EnterPause(prev); }, [this] { UpdatePause(); }, Machine::Empty);
}

void GameModeManager::EnterPause(State prev) {
  GameWindows::OpenPad(false, false, false);
  // Back from the pause console: the menu is still open as it was.
  if (prev == State::PauseConsole || prev == State::PauseRepair) return;
  UI::PauseUIManager* pause = GameWindows::PauseMenu();
  if (pause == nullptr) return;
  // The menu's end is the end of the pause, whatever runs over the menu then
  // (the console typed into from it closes with it).
  pause->Open([this, pause] {
    FlowReports::Track(Category::Button, Action::Game_Menu, Label::Close, DataType::PositionAndLeftBug);
    pause->Close();
    Change(State::Walk);
  });
  FlowReports::Track(View::Menu);
}

void GameModeManager::UpdatePause() {
  if (!PressedB()) return;
  TargetNearestBug();
  FlowReports::Track(Category::Button, Action::Game_Console, Label::Pause, DataType::PositionAndLeftBug);
  Change(State::PauseConsole);
}

void GameModeManager::SetupStateHint() {
  // The hints run over whatever state is current; this one is never entered.
  StateMachine_.Add(State::Hint, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void GameModeManager::SetupStateItem() {
  StateMachine_.Add(
      State::Item, [this](State) { EnterItem(); }, Machine::EmptyUpdate,
      [](State) { GameWindows::ShowMemoButton(false); });
}

// The sheets held are read from the save data, which also keeps those the
// talks handed over without a repair ever raising their flag in the table.
void GameModeManager::EnterItem() {
  GameWindows::ClosePad();
  ItemWindowUI::Arg arg;
  const SaveDataManager* save = SaveDataManager::I();
  for (int slot = 0; slot < UI::NazoUIManager::kSheetCount; ++slot) {
    const auto flag = static_cast<Define::Flag>(static_cast<int>(Define::Flag::Item00_DelRock) + slot);
    arg.HaveItemList.push_back(save != nullptr && save->IsFlag(flag));
  }
  GameWindows::OpenItemWindow(
      [this] {
        if (CurrentState() == State::Item) Change(State::Walk);
      },
      std::move(arg));
  GameWindows::ShowMemoButton(true);
}

}  // namespace App::scripts::System
