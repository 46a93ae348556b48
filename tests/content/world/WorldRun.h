#pragma once
// The authored world played in the game scene: the player's actions as the game flow applies them
// (talk, type a command, answer a riddle, an event) on the real flag table and gimmicks. Every flag
// change is followed by the game's own update of the world (ReselectWorld).
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "AuthoredScene.h"
#include "game/system/Flag.h"
#include "game/world/GimmickStateData.h"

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

  // A new game: only None and IsStart are on.
  WorldRun();
  // Starts from these flags instead (None and IsStart are added).
  explicit WorldRun(std::initializer_list<Define::Flag> flags);
  explicit WorldRun(std::span<const Define::Flag> flags);

  // Fails, changing nothing, when the object's current state does not allow the action.
  testing::AssertionResult Do(const Action& action);

  int Bugs() const;
  bool IsOn(Define::Flag flag) const { return Scene_.IsOn(flag); }
  int IndexOf(const std::string& object);
  const App::scripts::Gimmick::GimmickStateData& Current(const std::string& object);
  AuthoredScene& scene() { return Scene_; }

 private:
  testing::AssertionResult Talk(const std::string& object);
  testing::AssertionResult Type(const std::string& object, std::string_view text);
  testing::AssertionResult Answer(const std::string& object, std::string_view text);
  // The state's displacement, at once: the states that follow a move place the object where it ends.
  void MoveBy(const std::string& object, const App::scripts::Gimmick::GimmickStateData& state);
  void Update(Define::Flag flag) { Scene_.SetFlag(flag, true); }

  AuthoredScene Scene_;
};

// The command as the player types it: "{0}" becomes the player's name.
std::string Typed(std::string_view command);

}  // namespace tinkerlight::world_content
