/*
 * Asks for the setting service on every call; with none installed the answer is false.
 */
#include "game/utility/ReduceFlashing.h"

#include "engine/core/Service.h"

namespace App::scripts::System {

bool IsFlashingReduced() {
  const ReduceFlashingSetting* setting = engine::Service<ReduceFlashingSetting>::Find();
  return setting != nullptr && setting->reduce;
}

}  // namespace App::scripts::System
