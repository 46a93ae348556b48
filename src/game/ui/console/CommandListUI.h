#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Scene;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// The commands learned so far, one per line in the registry's order, and
// "??? ????" for each one still to be found. The game toggles it with the
// left menu's command button.
class CommandListUI : public engine::Component {
 public:
  // The lines, at most 14.
  void SetCommandList(const std::vector<engine::UiText*>& lines);

  // Writes the registry's texts into the lines and shows the window.
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  std::vector<engine::WeakRef<engine::UiText>> CommandList_;
};

// The command list at the upper right on its own canvas, hidden: fourteen
// lines in two columns in a dark frame.
CommandListUI& BuildCommandList(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
