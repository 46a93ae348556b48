#pragma once
// The first-time player's path of docs/world.md §9, action by action, with the remaining-bug count
// the design states after every step.
#include <string_view>
#include <vector>

#include "WorldRun.h"

namespace tinkerlight::world_content {

struct Step {
  std::string_view label;
  std::vector<Action> actions;
  int bugs;
};

inline Action Talk(std::string_view object) { return {Act::Talk, object, {}}; }
inline Action Type(std::string_view command, std::string_view object) { return {Act::Type, object, command}; }
inline Action Answer(std::string_view answer, std::string_view object) { return {Act::Answer, object, answer}; }
inline Action Event(std::string_view flag) { return {Act::Event, {}, flag}; }

// Steps 1 to 12b of the design's walkthrough table.
const std::vector<Step>& PathToTheMirror();
// Step 13 for either ending, after PathToTheMirror.
const std::vector<Step>& SoloEnd();
const std::vector<Step>& RepairEnd();
// Every repair but the mirror's, the lock and the queen's name solved: the save one step before either end.
const std::vector<Define::Flag>& OneStepBeforeTheEnd();

}  // namespace tinkerlight::world_content
