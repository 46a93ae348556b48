#include "game/world/Anim2DUserDataSet.h"

namespace App::scripts::Anim2D {

Anim2DUserDataRef Anim2DUserDataSet::Find(std::string_view name) const {
  const auto it = _Animations.find(name);
  return it == _Animations.end() ? nullptr : it->second;
}

}  // namespace App::scripts::Anim2D
