#pragma once
#include <cstdint>

#include "game/utility/EnumNames.h"

namespace App::scripts::UI {

// The windows beside the play that are still to come, by the names the
// tutorial pages give them ("waitsFor": "MemoPad"): a page that explains one
// is kept as authored but not shown until the game has the window.
#define SIDE_WINDOW_MEMBERS(X) \
  X(MemoPad, 0)                \
  X(ItemWindow, 1)
BRINDLE_NAMED_ENUM(SideWindow, std::int32_t, SIDE_WINDOW_MEMBERS)
#undef SIDE_WINDOW_MEMBERS

// Whether the game has built `window` and its way in (the left menu's memo
// button, the item key and the pad's item button).
bool IsBuilt(SideWindow window);

}  // namespace App::scripts::UI
