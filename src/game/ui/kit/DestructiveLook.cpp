/*
 * Switches a button between a plain and a warning look by swapping its frame sprite and label
 * colour. AddDestructiveLook attaches the component and hands it both sprites; SetOn then works
 * from those stored copies.
 */
#include "game/ui/kit/DestructiveLook.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {

void DestructiveLook::Setup(engine::UiImage& frame, engine::UiText& label, engine::Sprite plain,
                            engine::Sprite warning) {
  frame_ = UiKit::RefTo(frame);
  label_ = UiKit::RefTo(label);
  plain_ = std::move(plain);
  warning_ = std::move(warning);
  // Comes last because SetOn uses the references and sprites stored above.
  SetOn(false);
}

void DestructiveLook::SetOn(bool on) {
  on_ = on;
  // on_ is kept even if the frame or label has gone; only the drawing is skipped.
  if (engine::UiImage* frame = frame_.get()) frame->setSprite(on ? warning_ : plain_);
  if (engine::UiText* label = label_.get()) label->setColor(on ? UiStyle::kRed : UiStyle::kInk);
}

// The button's object needs a UiImage and a UiText in its children, since both results are
// dereferenced unchecked.
DestructiveLook& AddDestructiveLook(ButtonUI& button, const UiSkin& skin) {
  engine::GameObject& object = button.gameObject();
  auto& look = object.AddComponent<DestructiveLook>();
  // MakeButton draws the frame on the button's object and the label on its only child.
  look.Setup(*object.GetComponent<engine::UiImage>(), *object.GetComponentInChildren<engine::UiText>(true),
             skin.Ui("frame_button"), skin.Ui("frame_button_warning"));
  return look;
}

}  // namespace App::scripts::UI
