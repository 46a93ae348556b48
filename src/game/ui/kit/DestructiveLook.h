#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The look of a choice that cannot be taken back (deleting the save, leaving
// the game for the title): a red-rimmed button with a red label, so that a
// player who answers by habit sees which side it stands on. A dialog whose
// questions change turns it on and off with each question.
class DestructiveLook : public engine::Component {
 public:
  void Setup(engine::UiImage& frame, engine::UiText& label, engine::Sprite plain, engine::Sprite warning);
  void SetOn(bool on);
  bool IsOn() const { return on_; }

 private:
  engine::WeakRef<engine::UiImage> frame_;
  engine::WeakRef<engine::UiText> label_;
  engine::Sprite plain_;
  engine::Sprite warning_;
  bool on_ = false;
};

// Gives a button made by UiKit::MakeButton the look, off until turned on.
DestructiveLook& AddDestructiveLook(ButtonUI& button, const UiSkin& skin);

}  // namespace App::scripts::UI
