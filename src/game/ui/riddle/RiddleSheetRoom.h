#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace App::scripts::UI {

// Where a riddle sheet's paper lies: in the middle of the screen, or, while
// the console is typed into over it, in the room the console and its keyboard
// leave: right of the left menu, right above the keyboard, its top kept on the
// screen. The lines then stay in sight of the keys that type their command.
class RiddleSheetRoom : public engine::Component {
 public:
  void Setup(engine::GameObject& paper, engine::GameObject& shadow);
  // `keyboardTop`: the keyboard's upper edge on the canvas (y up); none puts
  // the paper back in the middle.
  void MakeRoomAbove(std::optional<float> keyboardTop);

 private:
  void Place(engine::Vec2 offset);

  engine::WeakRef<engine::RectTransform> Paper_;
  engine::WeakRef<engine::RectTransform> Shadow_;
  engine::Vec2 PaperHome_;
  engine::Vec2 ShadowHome_;
};

}  // namespace App::scripts::UI
