#include "game/scene/GameWorldSource.h"

namespace App::scripts::System {

const GameWorld* GameWorldSource::Get() {
  if (!_IsRead) {
    _IsRead = true;
    _World = LoadGameWorld(MapFile(), SpritesDir(), &_Error);
  }
  return _World.get();
}

}  // namespace App::scripts::System
