#pragma once

namespace App::scripts::System {

// After a flag change: every gimmick re-selects its state from the flags
// that are on, the remaining-bug flags follow the world, and the gimmicks
// select again (a state may depend on those flags); the remaining-bug
// counter, where the scene has one, shows the new count unless it is zero.
// Needs the scene's FlagManager and GimmickManager.
void ReselectWorld();

}  // namespace App::scripts::System
