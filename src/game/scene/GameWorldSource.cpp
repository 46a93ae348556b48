#include "game/scene/GameWorldSource.h"

namespace App::scripts::System {

const GameWorld* GameWorldSource::Get() {
  if (!IsRead_) {
    IsRead_ = true;
    World_ = LoadGameWorld(MapFile(), *Atlases_, &Error_);
  }
  return World_.get();
}

}  // namespace App::scripts::System
