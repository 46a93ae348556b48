/*
 * Keeps a table with one on/off entry per Define::Flag and mirrors its changes into the save data.
 * Awake has to fill the table before other calls, since reading a flag without an entry gives off
 * and setting one does nothing. SetFlag for a single flag changes the entry, then stores and logs
 * it; the list form and the bug count both go through it.
 */
#include "game/system/FlagManager.h"

#include "engine/core/Log.h"
#include "game/system/SaveDataManager.h"

namespace App::scripts::System {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void FlagManager::Awake() {
  FlagList_.clear();
  for (const auto& entry : Brindle::Utility::EnumTable<Define::Flag>()) FlagList_.emplace_back(entry.value);
  SetFlag(Define::Flag::None, true);
}

FlagManager::FlagData* FlagManager::Find(Define::Flag flagID) {
  for (FlagData& data : FlagList_) {
    if (data.FlagID == flagID) return &data;
  }
  return nullptr;
}

bool FlagManager::IsFlag(Define::Flag flagID) const {
  for (const FlagData& data : FlagList_) {
    if (data.FlagID == flagID) return data.IsFlag;
  }
  return false;
}

void FlagManager::SetFlag(Define::Flag flagID, bool flag) {
  FlagData* data = Find(flagID);
  // Setting a flag to the value it already has ends here, which spares a save and a log line.
  if (data == nullptr || data->IsFlag == flag) return;
  const bool previous = data->IsFlag;
  data->IsFlag = flag;
  Store(flagID, flag);
  engine::Log::Debugf("[Flag][{}][{} -> {}]", Brindle::Utility::ToString(flagID), TrueFalse(previous), TrueFalse(flag));
}

void FlagManager::Store(Define::Flag flagID, bool flag) {
  SaveDataManager* save = SaveDataManager::I();
  if (save == nullptr) {
    // The running game goes on with the flag; only the save data misses it.
    engine::Log::Errorf("[Flag][{}] cannot be saved: the scene has no SaveDataManager; it is kept in memory only",
                        Brindle::Utility::ToString(flagID));
    return;
  }
  if (flag) {
    save->SetFlag(flagID);
  } else {
    save->OffFlag(flagID);
  }
  save->Save();
}

void FlagManager::SetFlag(std::span<const Define::Flag> flagIDList, bool flag) {
  // Each flag that changes is saved by itself: three changed flags mean three calls of Save().
  for (const Define::Flag flagID : flagIDList) SetFlag(flagID, flag);
}

std::vector<Define::Flag> FlagManager::ToFlagList(bool isFlag) const {
  std::vector<Define::Flag> list;
  for (const FlagData& data : FlagList_) {
    if (data.IsFlag == isFlag) list.push_back(data.FlagID);
  }
  return list;
}

std::vector<Define::Flag> FlagManager::ToAllFlagList() const {
  std::vector<Define::Flag> list;
  list.reserve(FlagList_.size());
  for (const FlagData& data : FlagList_) list.push_back(data.FlagID);
  return list;
}

void FlagManager::UpdateBugNumFlag() {
  if (!BugCounter_) {
    // Guessing a count would end the game (zero bugs) or hide that it ended.
    engine::Log::Error("[Flag] UpdateBugNumFlag: no bug counter was set; the remaining-bug flags stay as they are");
    return;
  }
  const int n = BugCounter_();
  // Both flags are set on each call, so one falls as the other rises: a count of 1 gives on/off, 0
  // gives off/on, and 2 or more turns both off.
  SetFlag(Define::Flag::LeftBugOne, n == 1);
  SetFlag(Define::Flag::LeftBugZero, n == 0);
}

}  // namespace App::scripts::System
