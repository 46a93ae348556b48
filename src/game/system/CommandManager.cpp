/*
 * Keeps the list of console commands and which of them are learned. The constructor builds each
 * command's text once, and typed lines are matched against those texts by Find, on which
 * IsExistCommand, ToEnum and Set rest. Set writes a learned command's flag to the save data and
 * Load reads the flags back into the list. The two player commands go their own way: Load skips
 * them, and GetList shows one of them as its last line.
 */
#include "game/system/CommandManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"

namespace App::scripts::System {
namespace {

using Analytics::GoogleAnalyticsManager;
using Brindle::Utility::EnumTable;
using Brindle::Utility::ToString;

constexpr std::string_view kPlayerWord = "Player";
constexpr std::string_view kFlagPrefix = "COMMAND_";

bool IsPlayerCommand(CommandManager::Command command) {
  return command == CommandManager::Command::ADD_Player || command == CommandManager::Command::DEL_Player;
}

}  // namespace

CommandManager::CommandManager() {
  const std::string& name = PlayerName::Get();
  for (const auto& entry : EnumTable<Command>()) {
    // Without NONE an entry's index is one less than its value: ADD_Player is 14 and sits at index
    // 13. The two player positions are noted before the push, when the size is still the index of
    // the new entry.
    if (entry.value == Command::NONE) continue;
    if (entry.value == Command::ADD_Player) AddPlayer_ = List_.size();
    if (entry.value == Command::DEL_Player) DelPlayer_ = List_.size();
    List_.push_back({entry.value, static_cast<std::int32_t>(entry.value), false, DisplayText(entry.value, name)});
  }
}

std::string CommandManager::DisplayText(Command command, std::string_view playerName) {
  std::string text = ToString(command);
  std::replace(text.begin(), text.end(), '_', ' ');
  // ADD_Player has become "ADD Player" by now, and a player named Ann gets "ADD Ann". The search
  // respects case, so a word in capitals is not replaced.
  if (const std::size_t at = text.find(kPlayerWord); at != std::string::npos) {
    text.replace(at, kPlayerWord.size(), playerName);
  }
  return text;
}

Define::Flag CommandManager::LearnedFlag(Command command) {
  // DEL_ROCK gives "COMMAND_DEL_ROCK". The member name is used and not the on-screen text, so the
  // flag does not depend on the player's name.
  const std::string name = std::string(kFlagPrefix) + ToString(command);
  return Brindle::Utility::FromString<Define::Flag>(name).value_or(Define::Flag::None);
}

const CommandManager::Pair* CommandManager::Find(std::string_view command) const {
  // The first match wins: if the player were named ROCK, "DEL ROCK" would fit two entries and give
  // DEL_ROCK, which stands earlier.
  const auto found = std::find_if(List_.begin(), List_.end(), [&](const Pair& pair) { return pair.Str_ == command; });
  return found != List_.end() ? &*found : nullptr;
}

CommandManager::Pair* CommandManager::Find(std::string_view command) {
  // Casting const away is valid because this overload runs on a non-const object, whose entries
  // are not const either.
  return const_cast<Pair*>(std::as_const(*this).Find(command));
}

bool CommandManager::IsExistCommand(std::string_view c) const { return Find(c) != nullptr; }

Define::Flag CommandManager::ToEnum(std::string_view command) const {
  const Pair* pair = Find(command);
  return pair != nullptr ? LearnedFlag(pair->Command_) : Define::Flag::None;
}

void CommandManager::Set(std::string_view command) {
  Pair* pair = Find(command);
  // Leaving here for a learned command keeps the event and the save to one time per command while
  // this object lives.
  if (pair == nullptr || pair->IsCommand_) return;
  const Define::Flag flag = LearnedFlag(pair->Command_);
  if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
    analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Nazo, GoogleAnalyticsManager::EventAction::GetCommand,
                          ToString(flag), GoogleAnalyticsManager::DataType::None);
  }
  if (SaveDataManager* save = SaveDataManager::I()) {
    save->SetFlag(flag);
    save->Save();
  } else {
    engine::Log::Error("[CommandManager] no save data in the scene: " + ToString(flag) +
                       " is learned until the scene ends");
  }
  // Reached with or without analytics and save data, so the command counts as learned in this
  // scene in either case.
  pair->IsCommand_ = true;
}

void CommandManager::SetAddPlayer() { List_[AddPlayer_].IsCommand_ = true; }

void CommandManager::Load() {
  const SaveDataManager* save = SaveDataManager::I();
  if (save == nullptr) {
    engine::Log::Error("[CommandManager] no save data in the scene: no learned command restored");
    return;
  }
  for (Pair& pair : List_) {
    // Flags only ever turn entries on, so a command learned before Load stays learned even if its
    // flag is not set.
    if (!IsPlayerCommand(pair.Command_) && save->IsFlag(LearnedFlag(pair.Command_))) pair.IsCommand_ = true;
  }
}

std::vector<std::string> CommandManager::GetList() const {
  std::vector<const Pair*> shown;
  for (const Pair& pair : List_) {
    if (!IsPlayerCommand(pair.Command_)) shown.push_back(&pair);
  }
  // Count_ is the enum value, so the order is that of the enum; a stable sort would keep list
  // order for equal keys.
  std::stable_sort(shown.begin(), shown.end(), [](const Pair* a, const Pair* b) { return a->Count_ < b->Count_; });
  // Added after the sort so that it stays last: 13 ordinary commands and this one make 14. If ADD
  // is not learned, the DEL entry is taken, and its Str() still gives kUnknown unless DEL is
  // learned.
  shown.push_back(List_[AddPlayer_].IsCommand_ ? &List_[AddPlayer_] : &List_[DelPlayer_]);

  std::vector<std::string> texts;
  texts.reserve(shown.size());
  for (const Pair* pair : shown) texts.push_back(pair->Str());
  return texts;
}

}  // namespace App::scripts::System
