/*
 * Runs the player's free movement: the first update restores the flags and opens the controls, and
 * later ones pass input to the player and refresh the near icon. Managers are looked up anew each
 * frame, and a missing one skips the steps that need it.
 */
#include "game/scene/FreeWalk.h"

#include "game/scene/WorldRefresh.h"
#include "game/ui/ControllerUI.h"
#include "game/ui/InputManager.h"
#include "game/ui/NearIconUI.h"
#include "game/ui/UI3DManager.h"
#include "game/ui/UIManager.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {

void FreeWalk::Begin() {
  // Set whether or not a controller is found, so opening the pad is not tried again.
  IsRestored_ = true;
  RestoreSavedFlags();
  UI::UIManager* ui = UI::UIManager::I();
  if (UI::ControllerUI* controller = ui != nullptr ? ui->Controller() : nullptr) {
    controller->Open(true, false, false);
  }
}

void FreeWalk::Update() {
  if (!IsRestored_) Begin();
  Player::PlayerManager* players = Player::PlayerManager::I();
  InputManager* input = InputManager::I();
  if (players == nullptr || players->Player() == nullptr || input == nullptr) return;
  Player::PlayerBehaviour& player = *players->Player();
  player.Move(input->Move());
  UI3D::UI3DManager* ui3d = UI3D::UI3DManager::I();
  Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I();
  // Movement has been handled by now, so a missing icon or gimmick manager does not stop the
  // player.
  if (ui3d == nullptr || ui3d->NearIcon() == nullptr || gimmicks == nullptr) return;
  ui3d->NearIcon()->UpdateIcon(
      gimmicks->GetNearIconGimmick(player.transform().position(), Player::PlayerManager::Length));
}

}  // namespace App::scripts::System
