#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/ui/console/ConsoleUI.h"

namespace engine {
class Scene;
}

namespace App::scripts::UI {

class UiSkin;

// The console's window. Opened for a repair, it brings up the on-screen
// keyboard wired to the console, so a finger and the device keyboard type
// into the same line.
class ConsoleWindowUI : public engine::Component {
 public:
  void SetConsole(ConsoleUI& console) { Console_ = engine::WeakRef<ConsoleUI>(&console, console.lifeWatch()); }
  ConsoleUI* Console() const { return Console_.get(); }
  // The window's frame, drawn smaller beside a riddle sheet that needs the room.
  void SetFrame(engine::GameObject& frame) { Frame_ = engine::WeakRef<engine::GameObject>(&frame, frame.lifeWatch()); }

  // Shows the console for typing: `onEnter` judges each entered line,
  // `onEscape` leaves. Opens the keyboard of the scene's registry.
  void Open(ConsoleUI::EnterCallback onEnter, std::function<void()> onEscape);
  // Shows the console with prepared lines, without the keyboard.
  void Open(const std::vector<std::string>& strList);
  // Closes the keyboard and hides the window.
  void Close();
  // While open, the console owns the device's letter keys, Return, Backspace
  // and Escape: Z and X type letters then and are no A or B for the game.
  bool IsOpen() const;

 private:
  void ShareRoomWithSheet(float keyboardTop);

  engine::WeakRef<ConsoleUI> Console_;
  engine::WeakRef<engine::GameObject> Frame_;
};

// The console window at the top of the screen on its own canvas, hidden: a
// dark terminal frame with four lines of capitals.
ConsoleWindowUI& BuildConsoleWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
