#include "game/scene/WorldRefresh.h"

#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"
#include "game/world/GimmickManager.h"

namespace App::scripts::System {

void ReselectWorld() {
  FlagManager& flags = *FlagManager::I();
  Gimmick::GimmickManager& gimmicks = *Gimmick::GimmickManager::I();
  gimmicks.UpdateData(flags.ToFlagList(true));
  flags.UpdateBugNumFlag();
  gimmicks.UpdateData(flags.ToFlagList(true));
}

void RestoreSavedFlags() {
  FlagManager& flags = *FlagManager::I();
  for (const Define::Flag flag : SaveDataManager::I()->Load(flags.ToAllFlagList())) flags.SetFlag(flag, true);
  ReselectWorld();
}

}  // namespace App::scripts::System
