#include "game/system/flow/WorldRefresh.h"

#include "game/system/FlagManager.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/world/GimmickManager.h"

namespace App::scripts::System {

void ReselectWorld() {
  FlagManager& flags = *FlagManager::I();
  Gimmick::GimmickManager& gimmicks = *Gimmick::GimmickManager::I();
  gimmicks.UpdateData(flags.ToFlagList(true));
  flags.UpdateBugNumFlag();
  gimmicks.UpdateData(flags.ToFlagList(true));
  const int bugs = gimmicks.CountBug();
  // At none left the counter keeps its last number while the ending comes.
  if (const UI::UIManager* ui = UI::UIManager::I(); bugs != 0 && ui != nullptr && ui->LeftBugNumber() != nullptr) {
    ui->LeftBugNumber()->SetLeftNumber(bugs);
  }
}

}  // namespace App::scripts::System
