#pragma once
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
// leave (LayOutSheetBesideConsole), drawn smaller where that room is small.
// The lines then stay in sight of the keys that type their command.
class RiddleSheetRoom : public engine::Component {
 public:
  // `textSize`: the size the sheet's lines are written in.
  void Setup(engine::GameObject& paper, engine::GameObject& shadow, float textSize);
  // The paper's size at home, canvas units.
  engine::Vec2 PaperSize() const;
  float TextSize() const { return TextSize_; }
  // The paper centred on `centre` (canvas, y up), drawn `scale` times its size.
  void PlaceAt(engine::Vec2 centre, float scale);
  // Back in the middle at its own size.
  void PlaceHome();

 private:
  void Place(engine::Vec2 offset, float scale);

  engine::WeakRef<engine::RectTransform> Paper_;
  engine::WeakRef<engine::RectTransform> Shadow_;
  engine::Vec2 PaperHome_;
  engine::Vec2 ShadowHome_;
  float TextSize_ = 0.0f;
};

}  // namespace App::scripts::UI
