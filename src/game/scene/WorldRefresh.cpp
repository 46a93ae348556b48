/*
 * Brings the gimmicks and the bug counter in line with the flags, either as they stand or after
 * saved flags are set.
 */
#include "game/scene/WorldRefresh.h"

#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/LeftBugNumberUI.h"
#include "game/ui/UIManager.h"
#include "game/world/GimmickManager.h"

namespace App::scripts::System {

void ReselectWorld() {
  FlagManager& flags = *FlagManager::I();
  Gimmick::GimmickManager& gimmicks = *Gimmick::GimmickManager::I();
  gimmicks.UpdateData(flags.ToFlagList(true));
  flags.UpdateBugNumFlag();
  // UpdateBugNumFlag may have changed a flag, so the gimmicks get a fresh list before the bugs are
  // counted.
  gimmicks.UpdateData(flags.ToFlagList(true));
  if (const UI::UIManager* ui = UI::UIManager::I(); ui != nullptr && ui->LeftBugNumber() != nullptr) {
    ui->LeftBugNumber()->SetLeftNumber(gimmicks.CountBug());
  }
}

void RestoreSavedFlags() {
  FlagManager& flags = *FlagManager::I();
  // Flags missing from the loaded list are left as they are, not cleared.
  for (const Define::Flag flag : SaveDataManager::I()->Load(flags.ToAllFlagList())) flags.SetFlag(flag, true);
  ReselectWorld();
}

}  // namespace App::scripts::System
