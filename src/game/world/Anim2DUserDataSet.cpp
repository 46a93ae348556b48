/*
 * Finds animations by name; the map's transparent comparison accepts a string_view without
 * building a string.
 */
#include "game/world/Anim2DUserDataSet.h"

namespace App::scripts::Anim2D {

Anim2DUserDataRef Anim2DUserDataSet::Find(std::string_view name) const {
  const auto it = Animations_.find(name);
  return it == Animations_.end() ? nullptr : it->second;
}

}  // namespace App::scripts::Anim2D
