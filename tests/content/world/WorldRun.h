#pragma once
// The authored world played on paper: the flags that are on, each object's selected state, and the
// player's actions as the game flow applies them (talk, type a command, answer a riddle, an event).
// Every flag change is followed by the game's update: re-select every object's state with the game's
// selection rule, recompute LeftBugOne / LeftBugZero from the bug count, re-select again.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/system/Flag.h"
#include "game/world/GimmickUserData.h"

namespace tinkerlight::world_content {

enum class Act {
  Talk,     // talk to the object: its talk flag, if any, turns on
  Type,     // type `text` ("{0}" for the player's name) at the object: its repair flag turns on
  Answer,   // talk to the object and give the riddle answer: the riddle's flag turns on
  Event,    // the story event `text` plays: its flag turns on
  AddSelf,  // ADD {0} in the pause console on the character list: AddPlayer turns on
};

struct Action {
  Act act;
  std::string_view object;
  std::string_view text;
};

class WorldRun {
 public:
  static constexpr std::string_view kPlayerName = "KOVA";

  using Gimmicks = std::map<std::string, App::scripts::Gimmick::GimmickUserDataRef>;
  // A new game: only None and IsStart are on.
  explicit WorldRun(const Gimmicks& gimmicks);
  // Starts from these flags instead (None and IsStart are added).
  WorldRun(const Gimmicks& gimmicks, std::initializer_list<Define::Flag> flags);

  // Fails, changing nothing, when the object's current state does not allow the action.
  testing::AssertionResult Do(const Action& action);

  int Bugs() const;
  bool IsOn(Define::Flag flag) const { return Flags_.contains(flag); }
  int IndexOf(const std::string& object) const;
  const App::scripts::Gimmick::GimmickStateData& Current(const std::string& object) const;

 private:
  testing::AssertionResult Talk(const std::string& object);
  testing::AssertionResult Type(const std::string& object, std::string_view text);
  testing::AssertionResult Answer(const std::string& object, std::string_view text);
  void Update(Define::Flag flag);
  void Reselect();
  void SetFlag(Define::Flag flag, bool on);

  const Gimmicks& Gimmicks_;
  std::set<Define::Flag> Flags_;
  std::map<std::string, int> Index_;
};

// The command as the player types it: "{0}" becomes the player's name.
std::string Typed(std::string_view command);

}  // namespace tinkerlight::world_content
