#include "game/scene/GameWorldSource.h"

namespace App::scripts::System {

GameWorldSource::~GameWorldSource() {
  if (Reading_.valid()) Reading_.wait();
}

void GameWorldSource::StartReading() {
  if (IsRead_ || Reading_.valid()) return;
  Reading_ = std::async(std::launch::async, [this] { return LoadGameWorld(MapFile(), *Atlases_, &Error_); });
}

const GameWorld* GameWorldSource::Get() {
  if (!IsRead_) {
    IsRead_ = true;
    World_ = Reading_.valid() ? Reading_.get() : LoadGameWorld(MapFile(), *Atlases_, &Error_);
  }
  return World_.get();
}

}  // namespace App::scripts::System
