#pragma once
#include <functional>
#include <span>
#include <vector>

#include "game/event/EventControllerBase.h"
#include "game/system/Flag.h"
#include "game/utility/SingletonComponent.h"
#include "game/world/map/StoryEvent.h"

namespace App::scripts::Event {

// The scene's story events, one controller for each event in the order of
// the events' values. It plays one on request and, for a continued game,
// stands every finished event's actors where that event left them; it keeps
// no record of which event runs.
class EventManager : public Assets::Brindle::Utility::SingletonComponent<EventManager> {
 public:
  using Event = Map::StoryEvent;

  // Entry i plays the event of value i; null where the world has no such scene.
  void SetControllerList(std::vector<EventControllerBase*> controllers) { ControllerList_ = std::move(controllers); }

  // Plays `e`; a value without its controller is a programming error.
  void Play(Event e, std::function<void()> onEnd);
  // Every controller whose event flag is in `flagList` puts its actors in place.
  void ForceSet(std::span<const Define::Flag> flagList);

 private:
  std::vector<EventControllerBase*> ControllerList_;
};

}  // namespace App::scripts::Event
