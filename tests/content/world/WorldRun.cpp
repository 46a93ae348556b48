#include "WorldRun.h"

#include <vector>

#include "game/world/GimmickController.h"

namespace tinkerlight::world_content {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickStateData;
using Brindle::Utility::FromString;
using Define::Flag;

std::string Typed(std::string_view command) {
  std::string text(command);
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    text.replace(at, 3, WorldRun::kPlayerName);
  }
  return text;
}

WorldRun::WorldRun(const Gimmicks& gimmicks) : WorldRun(gimmicks, {}) {}

WorldRun::WorldRun(const Gimmicks& gimmicks, std::initializer_list<Flag> flags) : Gimmicks_(gimmicks), Flags_(flags) {
  Flags_.insert({Flag::None, Flag::IsStart});
  for (const auto& [name, data] : Gimmicks_) Index_[name] = 0;
  Update(Flag::None);
}

int WorldRun::Bugs() const {
  int bugs = 0;
  for (const auto& [name, data] : Gimmicks_) bugs += Current(name).IsBug ? 1 : 0;
  return bugs;
}

int WorldRun::IndexOf(const std::string& object) const {
  const auto it = Index_.find(object);
  return it == Index_.end() ? -1 : it->second;
}

const GimmickStateData& WorldRun::Current(const std::string& object) const {
  return Gimmicks_.at(object)->StateList.at(static_cast<std::size_t>(IndexOf(object)));
}

testing::AssertionResult WorldRun::Do(const Action& action) {
  const std::string object(action.object);
  if (action.act != Act::Event && action.act != Act::AddSelf && !Gimmicks_.contains(object)) {
    return testing::AssertionFailure() << "there is no object " << object;
  }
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

testing::AssertionResult WorldRun::Talk(const std::string& object) {
  const GimmickStateData& state = Current(object);
  if (!state.IsIcon) return testing::AssertionFailure() << object << " state " << IndexOf(object) << " is not talkable";
  if (state.Input != nullptr) return testing::AssertionFailure() << object << " asks a riddle: answer it";
  if (state.IsFlag) Update(state.Flag);
  return testing::AssertionSuccess();
}

testing::AssertionResult WorldRun::Type(const std::string& object, std::string_view text) {
  const GimmickStateData& state = Current(object);
  if (!state.IsBug) return testing::AssertionFailure() << object << " state " << IndexOf(object) << " is no bug";
  // An empty text never repairs, even where the command is empty.
  if (text.empty() || Typed(state.Command) != Typed(text)) {
    return testing::AssertionFailure() << object << " state " << IndexOf(object) << " wants '" << state.Command
                                       << "', not '" << text << "'";
  }
  if (state.RepairFlag == Flag::None) return testing::AssertionFailure() << object << " has no repair flag";
  Update(state.RepairFlag);
  return testing::AssertionSuccess();
}

testing::AssertionResult WorldRun::Answer(const std::string& object, std::string_view text) {
  const GimmickStateData& state = Current(object);
  if (!state.IsIcon || state.Input == nullptr) {
    return testing::AssertionFailure() << object << " state " << IndexOf(object) << " asks no riddle";
  }
  if (state.Input->Success != text) return testing::AssertionFailure() << object << " does not take " << text;
  Update(state.Input->Flag);
  return testing::AssertionSuccess();
}

void WorldRun::Update(Flag flag) {
  Flags_.insert(flag);
  Reselect();
  const int bugs = Bugs();
  SetFlag(Flag::LeftBugOne, bugs == 1);
  SetFlag(Flag::LeftBugZero, bugs == 0);
  Reselect();
}

void WorldRun::Reselect() {
  const std::vector<Flag> on(Flags_.begin(), Flags_.end());
  for (const auto& [name, data] : Gimmicks_) Index_[name] = GimmickController::GetIndex(data->StateList, on);
}

void WorldRun::SetFlag(Flag flag, bool on) {
  if (on) {
    Flags_.insert(flag);
  } else {
    Flags_.erase(flag);
  }
}

}  // namespace tinkerlight::world_content
