#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// Every command of the game, learned or not, written afresh each time the
// page opens: a command learned since shows its name.
class PauseCommandList : public engine::Component {
 public:
  static constexpr int kSlotCount = 14;

  void SetSlots(const std::vector<engine::UiText*>& slots);
  // Without a command registry in the scene the slots keep what they show and
  // the page still opens.
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  std::vector<engine::WeakRef<engine::UiText>> CommandList_;
};

// The command page ("PauseCommandList"), hidden: slots "PauseCommandSlot0".."13"
// in two columns of seven.
PauseCommandList& BuildPauseCommandList(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
