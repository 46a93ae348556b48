/*
 * Maps named actions to input controls and keeps one button latch per action. Bind sets up the
 * controls, ControlChanged updates the latches, and EndOfFrame clears them through ClearLatch.
 */
#include "engine/input/ActionMap.h"

#include <algorithm>

namespace engine {

void ActionMap::Bind(std::string_view action, InputControl control) {
  auto it = actions_.find(action);
  if (it == actions_.end()) it = actions_.emplace(std::string(action), Action{}).first;
  std::vector<InputControl>& controls = it->second.controls;
  // Binding the same control twice has no effect.
  if (std::find(controls.begin(), controls.end(), control) == controls.end()) controls.push_back(control);
}

void ActionMap::ControlChanged(const InputControl& control, const HeldQuery& isHeld) {
  for (auto& [name, action] : actions_) {
    const auto& controls = action.controls;
    if (std::find(controls.begin(), controls.end(), control) == controls.end()) continue;
    // With two controls bound, releasing one while the other is held still counts as down.
    if (std::any_of(controls.begin(), controls.end(), isHeld)) {
      LatchDown(action.latch);
    } else {
      LatchUp(action.latch);
    }
  }
}

void ActionMap::EndOfFrame() {
  for (auto& [name, action] : actions_) ClearLatch(action.latch);
}

// Returns null for an action that was never bound.
const ButtonLatch* ActionMap::Find(std::string_view action) const {
  const auto it = actions_.find(action);
  return it == actions_.end() ? nullptr : &it->second.latch;
}

}  // namespace engine
