/*
 * Plays a player's actions on the authored scene and reports each one as a gtest result. Do picks
 * a handler by the kind of action. A handler that works on an object reads its current state,
 * refuses with the reason if that state does not fit, and otherwise turns a flag on through
 * Update. Since a flag change updates the world, the next action meets the state the new flags
 * select, so the order of actions matters.
 */
#include "WorldRun.h"

#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"

namespace tinkerlight::world_content {

using App::scripts::Gimmick::GimmickStateData;
using Brindle::Utility::FromString;
using Define::Flag;

std::string Typed(std::string_view command) {
  std::string text(command);
  // The search resumes at the replaced text, not after it, which ends only because the player's
  // name holds no "{0}" itself. "ADD {0}" becomes "ADD KOVA".
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    text.replace(at, 3, WorldRun::kPlayerName);
  }
  return text;
}

WorldRun::WorldRun() : WorldRun(std::initializer_list<Flag>{}) {}

WorldRun::WorldRun(std::initializer_list<Flag> flags) : WorldRun(std::span<const Flag>(flags.begin(), flags.size())) {}

// Each flag gets its own world update, in the order given, so the world passes through the states
// in between instead of jumping to the last one.
WorldRun::WorldRun(std::span<const Flag> flags) {
  Update(Flag::IsStart);
  for (const Flag flag : flags) Update(flag);
}

int WorldRun::Bugs() const { return App::scripts::Gimmick::GimmickManager::I()->CountBug(); }

int WorldRun::IndexOf(const std::string& object) { return Scene_.Gimmick(object).CurrentIndex(); }

const GimmickStateData& WorldRun::Current(const std::string& object) { return Scene_.Gimmick(object).CurrentData(); }

testing::AssertionResult WorldRun::Do(const Action& action) {
  const std::string object(action.object);
  switch (action.act) {
    case Act::Talk:
      return Talk(object);
    case Act::Type:
      return Type(object, action.text);
    case Act::Answer:
      return Answer(object, action.text);
    case Act::Event: {
      const auto flag = FromString<Flag>(action.text);
      if (!flag) return testing::AssertionFailure() << "no event flag " << action.text;
      Update(*flag);
      return testing::AssertionSuccess();
    }
    case Act::AddSelf:
      // The pause console accepts ADD {0} only while AddPlayer is off.
      if (IsOn(Flag::AddPlayer)) return testing::AssertionFailure() << "AddPlayer is on already";
      Update(Flag::AddPlayer);
      return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "unknown action";
}

void WorldRun::MoveBy(const std::string& object, const GimmickStateData& state) {
  Scene_.Gimmick(object).Move(
      state.Move, [] {}, true);
}

testing::AssertionResult WorldRun::Talk(const std::string& object) {
  // A copy: Current returns a reference, and the move below runs before the flag is read.
  const GimmickStateData state = Current(object);
  if (!state.IsIcon) return testing::AssertionFailure() << object << " state " << IndexOf(object) << " is not talkable";
  if (state.Input != nullptr) return testing::AssertionFailure() << object << " asks a riddle: answer it";
  if (state.IsMove) MoveBy(object, state);
  // A state without a flag still counts as a successful talk; it just turns nothing on.
  if (state.IsFlag) Update(state.Flag);
  return testing::AssertionSuccess();
}

// Command and text both go through Typed before they are compared, so "ADD {0}" in the state
// accepts "ADD {0}" as well as "ADD KOVA".
testing::AssertionResult WorldRun::Type(const std::string& object, std::string_view text) {
  const GimmickStateData state = Current(object);
  if (!state.IsBug) return testing::AssertionFailure() << object << " state " << IndexOf(object) << " is no bug";
  // An empty text never repairs, even where the command is empty.
  if (text.empty() || Typed(state.Command) != Typed(text)) {
    return testing::AssertionFailure() << object << " state " << IndexOf(object) << " wants '" << state.Command
                                       << "', not '" << text << "'";
  }
  // Checked before the move, so a refused repair leaves the object where it was.
  if (state.RepairFlag == Flag::None) return testing::AssertionFailure() << object << " has no repair flag";
  if (state.IsRepairMove) MoveBy(object, state);
  Update(state.RepairFlag);
  return testing::AssertionSuccess();
}

testing::AssertionResult WorldRun::Answer(const std::string& object, std::string_view text) {
  const GimmickStateData state = Current(object);
  if (!state.IsIcon || state.Input == nullptr) {
    return testing::AssertionFailure() << object << " state " << IndexOf(object) << " asks no riddle";
  }
  // Compared as it stands, without Typed: a "{0}" in an answer is not replaced.
  if (state.Input->Success != text) return testing::AssertionFailure() << object << " does not take " << text;
  Update(state.Input->Flag);
  return testing::AssertionSuccess();
}

}  // namespace tinkerlight::world_content
