#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/prefs/StoreTrouble.h"

namespace App::scripts::System {

// Tells the player, in the dialog, when their progress cannot be saved: the
// reason and the folder, once for each obstacle met in an app run (a store
// read-only from the start, a disk that fills up while playing, another
// copy of the game holding the folder). It waits for a quiet moment of the
// scene's flow (the title screen, walking) so that no question or window is
// pushed aside.
class SaveTroubleNotice : public engine::Component {
 public:
  // Whether the flow is at a point where the dialog may open over it.
  void SetQuietMoment(std::function<bool()> isQuiet) { isQuiet_ = std::move(isQuiet); }
  void Update() override;

 private:
  static inline std::optional<engine::StoreTrouble> told_;
  std::function<bool()> isQuiet_;
};

}  // namespace App::scripts::System
