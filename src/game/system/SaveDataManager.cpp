/*
 * Maps the game's progress, settings, memos, player place and play time to keys of the current
 * preferences store, and keeps debug snapshots of the flags under keys of their own. Setters
 * change the store at once, but most leave the flush to a later Save; SetPlayerPlace asks for one
 * itself. Save first lets the stopwatch write its total back through SetPlayTime, so the flush
 * includes it. The snapshots also have an in-memory list, which LoadFromPrefs fills and the other
 * slot methods rely on. Flags are read and written in the store here, not in FlagManager's table.
 */
#include "game/system/SaveDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/analytics/PlayerNameMask.h"
#include "game/system/StopwatchPlayTime.h"

namespace App::scripts::System {
namespace {

// Looks the store up on each call instead of keeping a reference, so a call uses whichever store
// is current at that moment.
engine::PreferencesStore& Store() { return engine::PreferencesStore::Current(); }

// Formats the wall clock's local time for a slot's Date. With a four-digit year the result has 17
// characters, as in 2020_0307_1530_12, which leaves room in the 32-byte buffer.
std::string LocalSlotDate() {
  const std::tm local = engine::WallClock::ToLocal(engine::WallClock::Current().UtcNow());
  char text[32];
  std::strftime(text, sizeof text, "%Y_%m%d_%H%M_%S", &local);
  return text;
}

// Logs before throwing, so the message is in the log even if the exception is caught further up.
[[noreturn]] void Fail(const std::string& message) {
  engine::Log::Error(message);
  throw std::logic_error(message);
}

}  // namespace

// DelBugy becomes REPAIR_DelBugy. The name, volume, memo and play time keys share this prefix, so
// a flag called NAME, SE, BGM or PlayTime would land on one of them. Renaming a flag changes its
// key, and the value stored under the old one is no longer found.
std::string SaveDataManager::FlagKey(Define::Flag flag) {
  return std::string(kFlagPrefix) + Brindle::Utility::ToString(flag);
}

// Index 3 gives SLOT_3. The index is not checked against the slot count here; fmt::runtime leaves
// the parsing of the pattern to run time.
std::string SaveDataManager::SlotKey(int index) { return fmt::format(fmt::runtime(SLOT_PREFS_KEY), index); }

// Asks the store about each flag in turn. One that was never stored reads as off and is left out,
// and a flag listed twice in the input appears twice in the result.
std::vector<Define::Flag> SaveDataManager::Load(std::span<const Define::Flag> all) const {
  std::vector<Define::Flag> on;
  for (const Define::Flag flag : all) {
    if (!IsFlag(flag)) continue;
    on.push_back(flag);
    engine::Log::Debug("[SAVE][LOAD]" + FlagKey(flag));
  }
  return on;
}

// An absent key reads as 0, so a new game starts with its flags off without writing them first. A
// stored number other than 0 counts as on.
bool SaveDataManager::IsFlag(Define::Flag flag) const { return Store().GetInt(FlagKey(flag), 0) != 0; }

void SaveDataManager::SetFlag(Define::Flag flag) {
  const std::string key = FlagKey(flag);
  Store().SetInt(key, 1);
  engine::Log::Debug("[SAVE][SetFlag]" + key);
}

// Writes 0 and keeps the key. IsFlag gives the same answer as for a key that was never written.
void SaveDataManager::OffFlag(Define::Flag flag) {
  const std::string key = FlagKey(flag);
  Store().SetInt(key, 0);
  engine::Log::Debug("[SAVE][OffFlag]" + key);
}

void SaveDataManager::SetName(std::string_view name) {
  Store().SetString(kNameKey, name);
  // The log is the player's, but like the analytics hits it does not carry their name.
  engine::Log::Debugf("[SAVE][NAME]{} : {}", kNameKey, Analytics::MaskPlayerName(name, name));
}

std::string SaveDataManager::GetName() const { return Store().GetString(kNameKey, kDefaultName); }

// The key does not begin with the flag prefix, so no flag name can collide with it, and a slot
// snapshot does not contain it. Delete removes it with the rest, after which the tutorial counts
// as not yet shown.
bool SaveDataManager::IsWheelsExplained() const { return Store().GetInt(kWheelsExplainedKey, 0) != 0; }

void SaveDataManager::SetWheelsExplained() {
  Store().SetInt(kWheelsExplainedKey, 1);
  engine::Log::Debugf("[SAVE][SetFlag]{}", kWheelsExplainedKey);
}

// The volume is stored as given, without a range check, so keeping it within range is up to the
// caller. The same goes for SetBGM.
void SaveDataManager::SetSE(int val) {
  Store().SetInt(kSEKey, val);
  engine::Log::Debugf("[SAVE][SE]{} : {}", kSEKey, val);
}

void SaveDataManager::SetBGM(int val) {
  Store().SetInt(kBGMKey, val);
  engine::Log::Debugf("[SAVE][BGM]{} : {}", kBGMKey, val);
}

// Falls back to 5 when no volume is stored, as GetBGM does. A stored 0 is a value of its own and
// comes back as 0.
int SaveDataManager::GetSE() const { return Store().GetInt(kSEKey, kDefaultVolume); }

int SaveDataManager::GetBGM() const { return Store().GetInt(kBGMKey, kDefaultVolume); }

// Each index has its own key, so index 2 is kept under REPAIR_Memo_2. The text is stored without
// being parsed, so broken JSON would show up only when someone reads it.
void SaveDataManager::SetMemo(std::string_view json, int index) {
  Store().SetString(std::string(kMemoPrefix) + std::to_string(index), json);
}

// Must build the key exactly as SetMemo does; change the two together.
std::string SaveDataManager::GetMemo(int index) const {
  return Store().GetString(std::string(kMemoPrefix) + std::to_string(index), "");
}

void SaveDataManager::SetPlayerPlace(const PlayerPlace& place) {
  const std::string text = place.ToText();
  // An unchanged place causes neither a write nor a flush request, so this can be called
  // repeatedly while the player stands still. The comparison is between the JSON texts, which
  // works because the same place gives the same text.
  if (Store().GetString(PlayerPlace::kKey) == text) return;
  Store().SetString(PlayerPlace::kKey, text);
  Store().RequestFlush();
}

std::optional<PlayerPlace> SaveDataManager::GetPlayerPlace() const {
  // Tells a place that was never stored, which is normal for a new game and returns quietly, from
  // a stored one that cannot be read, which is logged below.
  if (!Store().HasKey(PlayerPlace::kKey)) return std::nullopt;
  const std::string text = Store().GetString(PlayerPlace::kKey);
  std::string why;
  std::optional<PlayerPlace> place = PlayerPlace::FromText(text, why);
  if (!place) {
    engine::Log::Warnf("[SAVE][PlayerPlace] the stored place {} is ignored: {}; the game starts at the start", text,
                       why);
  }
  return place;
}

void SaveDataManager::SetPlayTime(std::int64_t time) {
  // The clamp has to run on the 64-bit value before the cast. 3000000000 ms becomes 2147483647,
  // and a negative time becomes 0.
  Store().SetInt(kPlayTimeKey, static_cast<int>(std::clamp<std::int64_t>(time, 0, INT32_MAX)));
}

// A negative number already in the store reads as 0, so the stopwatch, which starts from this
// value in Awake, does not begin below zero.
int SaveDataManager::GetPlayTime() const { return std::max(0, Store().GetInt(kPlayTimeKey, 0)); }

void SaveDataManager::Save() {
  // Comes before the flush request because UpdateTime stores the new total through SetPlayTime.
  // Without a stopwatch in the scene, the play time already stored stays as it is.
  if (StopwatchPlayTime* stopwatch = StopwatchPlayTime::I()) stopwatch->UpdateTime();
  Store().RequestFlush();
}

// Reaches beyond the flags: the volumes, the name, the memos, the player place and the debug slots
// are in the same store and go too.
void SaveDataManager::Delete() { Store().DeleteAll(); }

// Rebuilds the whole list from the store. A slot with no key stays empty without a message, while
// one whose text does not parse is logged and left empty, so one bad slot does not stop the others
// from loading.
void SaveDataManager::LoadFromPrefs() {
  // Starting from 100 empty entries drops whatever an earlier load left behind, and gives the list
  // the size by which SaveSlot recognises that it was loaded.
  SlotList_.assign(Slot::kSlotCount, std::nullopt);
  for (int index = 0; index < Slot::kSlotCount; ++index) {
    const std::string key = SlotKey(index);
    if (!Store().HasKey(key)) continue;
    std::string error;
    SlotList_[index] = Slot::FromJson(Store().GetString(key), error);
    if (!SlotList_[index]) engine::Log::Warnf("[SAVE][SLOT]{} cannot be read ({}); it is left empty", key, error);
  }
}

// Snapshots the stored flags into the lowest empty slot: with 0 and 1 filled and 2 empty, it
// writes SLOT_2. A slot that LoadFromPrefs could not read counts as empty here, so its text may be
// replaced.
void SaveDataManager::SaveSlot() {
  // The list has no entries until LoadFromPrefs runs. Without this check the search would find
  // nothing free in an empty list and slot 0 would be overwritten.
  if (SlotList_.size() != Slot::kSlotCount) Fail("[SAVE][SLOT] SaveSlot needs the slots read by LoadFromPrefs");
  const auto free = std::find(SlotList_.begin(), SlotList_.end(), std::nullopt);
  Slot slot;
  // With every slot taken, the first one is overwritten.
  slot.Index = free != SlotList_.end() ? static_cast<int>(free - SlotList_.begin()) : 0;
  slot.Date = LocalSlotDate();
  // Both lists get one entry per flag in the same pass, so position i in KeyList and ValueList
  // belongs to the same flag. LoadSlot depends on that pairing.
  for (const auto& entry : Brindle::Utility::EnumTable<Define::Flag>()) {
    slot.KeyList.push_back(static_cast<int>(entry.value));
    slot.ValueList.push_back(IsFlag(entry.value));
  }
  Store().SetString(SlotKey(slot.Index), slot.ToJson());
}

// Copies a snapshot back into the store, flag by flag. A flag the slot does not list keeps its
// stored value, and FlagManager's table is not touched, so the running game does not see the
// change through this call alone.
void SaveDataManager::LoadSlot(int index) {
  // The order of the tests matters: a negative index must be caught before the cast to an unsigned
  // type, and the size checked before the element is read.
  if (index < 0 || static_cast<std::size_t>(index) >= SlotList_.size() || !SlotList_[index]) {
    Fail(fmt::format("[SAVE][SLOT] LoadSlot({}) has no slot read by LoadFromPrefs", index));
  }
  const Slot& slot = *SlotList_[index];
  for (std::size_t i = 0; i < slot.KeyList.size(); ++i) {
    const auto flag = static_cast<Define::Flag>(slot.KeyList[i]);
    if (slot.ValueList[i]) {
      SetFlag(flag);
    } else {
      // Flags that were off in the snapshot are written as well, so one turned on since then goes
      // off again instead of staying on.
      OffFlag(flag);
    }
  }
}

// Deleting a slot that has no key does nothing, so repeating the call is harmless.
void SaveDataManager::DeleteSlot(int index) {
  const std::string key = SlotKey(index);
  if (!Store().HasKey(key)) return;
  // Unlike LoadSlot, this works before LoadFromPrefs: the list may still be empty, so the index is
  // tested and the entry skipped if it is not there. The entry is reset and not erased, because
  // erasing would shift the later slots away from the indices in their keys.
  if (index >= 0 && static_cast<std::size_t>(index) < SlotList_.size()) SlotList_[index].reset();
  Store().DeleteKey(key);
}

}  // namespace App::scripts::System
