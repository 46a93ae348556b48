/*
 * Finds a controller by the event's value and hands the work to it.
 */
#include "game/event/EventManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace App::scripts::Event {

void EventManager::Play(Event e, std::function<void()> onEnd) {
  const auto index = static_cast<std::size_t>(e);
  // The list may be short or hold null: with three entries, value 3 throws here.
  if (index >= ControllerList_.size() || ControllerList_[index] == nullptr) {
    const std::string message = "[EventManager] no controller plays " + Brindle::Utility::ToString(e);
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  ControllerList_[index]->Play(std::move(onEnd));
}

void EventManager::ForceSet(std::span<const Define::Flag> flagList) {
  for (EventControllerBase* controller : ControllerList_) {
    if (controller == nullptr) continue;
    const Define::Flag flag = controller->GetEventFlag();
    // Skipped before the search, so a None inside flagList cannot set a controller that leaves
    // nothing behind.
    if (flag == Define::Flag::None) continue;
    if (std::find(flagList.begin(), flagList.end(), flag) != flagList.end()) controller->ForceSet();
  }
}

}  // namespace App::scripts::Event
