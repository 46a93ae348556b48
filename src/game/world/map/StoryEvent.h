#pragma once
#include <cstdint>
#include <span>

#include "game/utility/EnumNames.h"

namespace App::scripts::Map {

// The story events an event zone can start, valued as the event system
// orders its controllers (EventManager.Event).
#define STORY_EVENT_MEMBERS(X) \
  X(Event00, 0)                \
  X(Event01, 1)                \
  X(Event02, 2)                \
  X(Event03, 3)
BRINDLE_NAMED_ENUM(StoryEvent, std::int32_t, STORY_EVENT_MEMBERS)
#undef STORY_EVENT_MEMBERS

}  // namespace App::scripts::Map
