#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game/world/Anim2DUserData.h"

namespace App::scripts::Anim2D {

// Animations by name, as authored in one animation file; world data names
// the animation a gimmick state shows by its name here.
class Anim2DUserDataSet {
 public:
  // Null for a name the set does not have.
  Anim2DUserDataRef Find(std::string_view name) const;
  void Add(std::string name, Anim2DUserDataRef animation) { Animations_[std::move(name)] = std::move(animation); }
  std::size_t Count() const { return Animations_.size(); }

 private:
  std::map<std::string, Anim2DUserDataRef, std::less<>> Animations_;
};

}  // namespace App::scripts::Anim2D
