/*
 * Reads the world once, on its own thread or inside Get, and hands out that same result from then
 * on.
 */
#include "game/scene/GameWorldSource.h"

#include <chrono>

namespace App::scripts::System {

GameWorldSource::~GameWorldSource() {
  // The reading thread uses Atlases_ and Error_, so it must finish before the members are
  // destroyed.
  if (Reading_.valid()) Reading_.wait();
}

void GameWorldSource::StartReading() {
  if (IsRead_ || Reading_.valid()) return;
  Reading_ = std::async(std::launch::async, [this] { return LoadGameWorld(MapFile(), *Atlases_, &Error_); });
}

const GameWorld* GameWorldSource::Get() {
  if (!IsRead_) {
    // Set even when reading fails: the null result is kept and not tried again.
    IsRead_ = true;
    // Taking the result leaves the future invalid, so from here on IsRead_ alone tells IsReady and
    // StartReading that the work is done.
    World_ = Reading_.valid() ? Reading_.get() : LoadGameWorld(MapFile(), *Atlases_, &Error_);
  }
  return World_.get();
}

bool GameWorldSource::IsReady() const {
  return IsRead_ || (Reading_.valid() && Reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

}  // namespace App::scripts::System
