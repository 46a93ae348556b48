#pragma once
#include <memory>
#include <vector>

#include "game/world/GimmickStateData.h"

namespace App::scripts::Gimmick {

// A gimmick's states, from the most general (index 0, the base state) to the
// most specific: selection prefers the last entry that applies.
struct GimmickUserData {
  std::vector<GimmickStateData> StateList;
};

using GimmickUserDataRef = std::shared_ptr<const GimmickUserData>;

}  // namespace App::scripts::Gimmick
