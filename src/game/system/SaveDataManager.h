#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/system/Flag.h"
#include "game/system/PlayerPlace.h"
#include "game/system/SaveDataSlot.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::System {

// The only place the game's persistent state is read and written: every value
// lives in the preferences store (engine::PreferencesStore::Current()), which
// is the save game. Writes reach the disk when Save() has the store flushed.
class SaveDataManager : public Assets::Brindle::Utility::SingletonComponent<SaveDataManager> {
 public:
  using Slot = SaveDataSlot;

  static constexpr std::string_view kFlagPrefix = "REPAIR_";
  static constexpr std::string_view kNameKey = "REPAIR_NAME";
  static constexpr std::string_view kSEKey = "REPAIR_SE";
  static constexpr std::string_view kBGMKey = "REPAIR_BGM";
  static constexpr std::string_view kMemoPrefix = "REPAIR_Memo_";
  static constexpr std::string_view kPlayTimeKey = "REPAIR_PlayTime";
  static constexpr std::string_view SLOT_PREFS_KEY = "SLOT_{0}";
  // Our own, beside the design's keys: the word wheels' tutorial was shown
  // (after the letter, or at the first wheels met), so it is not shown again.
  static constexpr std::string_view kWheelsExplainedKey = "TINKERLIGHT_WheelsExplained";
  static constexpr std::string_view kDefaultName = "KOVA";
  static constexpr int kDefaultVolume = 5;

  static std::string FlagKey(Define::Flag flag);
  static std::string SlotKey(int index);

  // The flags of `all` whose stored value is on, in the order of `all`.
  std::vector<Define::Flag> Load(std::span<const Define::Flag> all) const;
  // The stored value, not the running game's flag table.
  bool IsFlag(Define::Flag flag) const;
  void SetFlag(Define::Flag flag);
  void OffFlag(Define::Flag flag);

  void SetName(std::string_view name);
  std::string GetName() const;
  void SetSE(int val);
  void SetBGM(int val);
  int GetSE() const;
  int GetBGM() const;
  bool IsWheelsExplained() const;
  void SetWheelsExplained();
  void SetMemo(std::string_view json, int index);
  std::string GetMemo(int index) const;

  // Where the player was left, kept beside the design's keys. A change is
  // written with this step's flush; a stored value that names no place is
  // logged and read as none.
  void SetPlayerPlace(const PlayerPlace& place);
  std::optional<PlayerPlace> GetPlayerPlace() const;

  // Milliseconds. The stored value is 32-bit: a longer play time is kept at
  // the largest value that fits (about 24.8 days) instead of wrapping to a
  // negative number, which would read back as no play time at all.
  void SetPlayTime(std::int64_t time);
  int GetPlayTime() const;

  // Brings the play time up to date (when the scene has a StopwatchPlayTime)
  // and has the store flushed at the end of this step: a step's changes (a
  // repair's flags, its riddle flag, the command learned) reach the disk in
  // one transaction before the next step starts.
  void Save();
  // Removes every key of the store.
  void Delete();

  // Debug snapshots. LoadFromPrefs must run before SaveSlot; LoadSlot needs a
  // slot read by it. Both misuses are programming errors (std::logic_error).
  void LoadFromPrefs();
  void SaveSlot();
  void LoadSlot(int index);
  void DeleteSlot(int index);
  const std::vector<std::optional<Slot>>& SlotList() const { return SlotList_; }

 private:
  std::vector<std::optional<Slot>> SlotList_;
};

}  // namespace App::scripts::System
