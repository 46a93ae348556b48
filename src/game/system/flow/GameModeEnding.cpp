// The game flow's hand-over to the ending: the world's controls go, and the
// ending director takes the scene until the end screen reloads it.
#include "game/ending/scenes/EndingManager.h"
#include "game/hint/HintModeManager.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/GameWindows.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {

bool GameModeManager::HasEnding() { return EndingManager::I() != nullptr; }

void GameModeManager::SetupStateEnding() {
  StateMachine_.Add(
      State::Ending, [](State prev) { EnterEnding(prev); }, Machine::EmptyUpdate,
      [](State) {
        if (UI::PauseUIManager* pause = GameWindows::PauseMenu()) pause->SetButtonEnable(true);
      });
}

// A player who wrote themself back from the pause menu's character list still
// sees it; the repair moment closes it under its white.
void GameModeManager::EnterEnding(State prev) {
  UI::PauseUIManager* pause = GameWindows::PauseMenu();
  if (pause != nullptr) pause->SetButtonEnable(false);
  GameWindows::ShowLeftMenu(false, false);
  if (const UI::UIManager* ui = UI::UIManager::I(); ui != nullptr && ui->HintWindow() != nullptr) {
    ui->HintWindow()->SetHindFade(false);
  }
  if (HintModeManager* hints = HintModeManager::I()) hints->ForceClose();
  if (pause != nullptr && prev != State::PauseRepair) pause->Close();
  GameWindows::ClosePad();
  GameWindows::HideLeftMenu();
  EndingManager& director = *EndingManager::I();
  if (!FlagManager::I()->IsFlag(Define::Flag::Del_Player_Bad_End)) {
    director.Play();
    return;
  }
  if (const auto* players = Player::PlayerManager::I(); players != nullptr && players->Player() != nullptr) {
    players->Player()->Del();
  }
  director.PlayBadEnd();
}

}  // namespace App::scripts::System
