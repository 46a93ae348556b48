#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace App::scripts::UI {

class UiSkin;

// The on-screen keyboard: the letters A to Z laid out like a typewriter, and
// Enter, Backspace and Escape. Each letter button's object is named by the
// letter it types. A press clicks (the sound effect Click) before it types,
// so the sound answers the finger at once. The console opens it for the
// repairs; the title's name entry uses it too.
class KeyboardWindowUI : public engine::Component {
 public:
  using KeyCallback = std::function<void(const std::string&)>;

  engine::WeakRef<engine::Button> EnterButton;
  engine::WeakRef<engine::Button> BsButton;
  engine::WeakRef<engine::Button> EscapeButton;
  std::vector<engine::WeakRef<engine::Button>> KeyButtonList;

  // Stores the callbacks and rewires every button, dropping earlier handlers.
  void Setup(std::function<void()> onEnter, std::function<void()> onBackSpace, KeyCallback onKey,
             std::function<void()> onEscape);
  // Stops the command button's blinking highlight and shows the keyboard.
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  std::function<void()> OnEnter_;
  std::function<void()> OnBackSpace_;
  KeyCallback OnKey_;
  std::function<void()> OnEscape_;
};

// The keyboard across the lower screen on its own canvas, hidden.
KeyboardWindowUI& BuildKeyboardWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
