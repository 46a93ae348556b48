#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace App::scripts::UI {

// The game's wrapper of an on-screen button: every button wired through it
// runs its action and then clicks audibly (the sound effect Button). It works
// the button on its own object.
class ButtonUI : public engine::Component {
 public:
  // Replaces every click handler by `action` followed by the button sound.
  void Setup(std::function<void()> action);
  void Open();
  void Close();
  // Whether the button takes presses; greyed out when false.
  bool Interact() const;
  void SetInteract(bool interact);
  // Turns the button component itself on or off; the button stays visible.
  void SetEnable(bool enable);
  bool IsOpen() const;

  engine::Button& button() const;
};

}  // namespace App::scripts::UI
