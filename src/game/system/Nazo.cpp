/*
 * Translates between riddles, item flags and repair flags through two fixed tables, and shows or
 * hides the riddle pictures. The pictures are held through weak references, so one destroyed with
 * its scene is skipped. SetNazoObjects has to run before Open can show anything.
 */
#include "game/system/Nazo.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace App::scripts::UI {
namespace {

using Define::Flag;

// Indexed by the riddle's value.
constexpr std::array<Flag, NazoUIManager::kSheetCount> kItemFlags{
    Flag::Item01_AddTalk,  Flag::Item00_DelRock, Flag::Item02_ChgSign,   Flag::Item03_ChgRoad,
    Flag::Item06_StpTree,  Flag::Item05_MovTree, Flag::Item04_AddDoor,   Flag::Item08_BookShelf,
    Flag::Item10_OldPaper, Flag::Item07_Mail,    Flag::Item09_BookShelf,
};

// Only these seven repairs imply a sheet; the other four item flags are never returned from here.
constexpr std::array<std::pair<Flag, Flag>, 7> kRepairItems{{
    {Flag::Npc00_Girl_AddTalk, Flag::Item01_AddTalk},
    {Flag::Chair00_ChgSign, Flag::Item02_ChgSign},
    {Flag::Door00_AddDoor, Flag::Item04_AddDoor},
    {Flag::Road00_ChgRoad, Flag::Item03_ChgRoad},
    {Flag::Rock00_DelRock, Flag::Item00_DelRock},
    {Flag::Tree00_StpTree, Flag::Item06_StpTree},
    {Flag::Tree02_MovTree, Flag::Item05_MovTree},
}};

}  // namespace

Define::Flag NazoUIManager::ToFlag(Nazo nazo) {
  const auto index = static_cast<std::int32_t>(nazo);
  // Nazo::None is -1 and stops here. The table follows riddle order, not item numbers:
  // Nazo5_StpTree is 4 and gives Item06_StpTree, so sorting it would break both directions.
  if (index < 0 || index >= kSheetCount) return Flag::None;
  return kItemFlags[static_cast<std::size_t>(index)];
}

NazoUIManager::Nazo NazoUIManager::ToNazo(Define::Flag flag) {
  const auto* found = std::find(kItemFlags.begin(), kItemFlags.end(), flag);
  if (found == kItemFlags.end()) return Nazo::None;
  return static_cast<Nazo>(found - kItemFlags.begin());
}

Define::Flag NazoUIManager::ToFlagFromNazoFlag(Define::Flag nazoFlag) {
  for (const auto& [repair, item] : kRepairItems) {
    if (repair == nazoFlag) return item;
  }
  return Flag::None;
}

void NazoUIManager::SetNazoObjects(std::span<engine::GameObject* const> sheets) {
  NazoObjectList_.clear();
  // Each pointer must be non-null, as its life watch is read here. The order given becomes the
  // riddle index.
  for (engine::GameObject* sheet : sheets) NazoObjectList_.emplace_back(sheet, sheet->lifeWatch());
}

void NazoUIManager::Open(Nazo nazo) {
  const auto index = static_cast<std::int32_t>(nazo);
  // Checked against the list's real size, so before the pictures are handed over every riddle is
  // logged and ignored.
  if (index < 0 || index >= static_cast<std::int32_t>(NazoObjectList_.size())) {
    engine::Log::Errorf("[Nazo] no riddle sheet {} to show", index);
    return;
  }
  if (engine::GameObject* sheet = NazoObjectList_[static_cast<std::size_t>(index)].get()) sheet->SetActive(true);
}

void NazoUIManager::Close() {
  for (const auto& sheet : NazoObjectList_) {
    if (sheet) sheet->SetActive(false);
  }
}

bool NazoUIManager::IsOpen() const {
  return std::any_of(NazoObjectList_.begin(), NazoObjectList_.end(),
                     [](const auto& sheet) { return sheet && sheet->activeSelf(); });
}

}  // namespace App::scripts::UI
