#pragma once
#include <functional>
#include <span>
#include <vector>

#include "game/system/Flag.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::System {

// The running game's table of every flag, the single source of truth for the
// world. Each effective change is written through to the save data and
// flushed at once, so the stored game never lags behind the table.
//
// The number of buggy world objects comes from the gimmick registry, which
// lives in the world library; the world library in turn reads flags from
// here. To keep the libraries free of a cycle the table does not know the
// registry: the game scene hands it a counter (SetBugCounter) when it builds
// the world.
class FlagManager : public Assets::Brindle::Utility::SingletonComponent<FlagManager> {
 public:
  struct FlagData {
    explicit FlagData(Define::Flag flagID) : FlagID(flagID) {}
    Define::Flag FlagID;
    bool IsFlag = false;
  };
  using BugCounter = std::function<int()>;

  // Fills the table and turns None on (which stores and saves it).
  void Awake() override;

  bool IsFlag(Define::Flag flagID) const;
  void SetFlag(Define::Flag flagID, bool flag);
  void SetFlag(std::span<const Define::Flag> flagIDList, bool flag);
  std::vector<Define::Flag> ToFlagList(bool isFlag) const;
  std::vector<Define::Flag> ToAllFlagList() const;

  void SetBugCounter(BugCounter counter) { BugCounter_ = std::move(counter); }
  // LeftBugOne and LeftBugZero from the number of buggy world objects.
  void UpdateBugNumFlag();

  const std::vector<FlagData>& FlagList() const { return FlagList_; }

 private:
  FlagData* Find(Define::Flag flagID);
  // Writes the flag through to the save data and flushes it.
  static void Store(Define::Flag flagID, bool flag);

  std::vector<FlagData> FlagList_;
  BugCounter BugCounter_;
};

}  // namespace App::scripts::System
