/*
 * Merges the keys, gamepad, on-screen controller and riddle windows' confirm buttons into one set
 * of questions: A, B, confirm, move and touch. Awake binds the default actions, and Start hands
 * PressA and PressB to the on-screen buttons as callbacks. Those record the current frame, which
 * the IsPress methods compare with the frame in which they are asked.
 */
#include "game/ui/InputManager.h"

#include "engine/core/FrameClock.h"
#include "engine/input/DefaultBindings.h"
#include "engine/input/Input.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/ControllerUI.h"
#include "game/ui/CrossKeyUI.h"
#include "game/ui/InputNazoWindowUI.h"
#include "game/ui/UIManager.h"

namespace App::scripts::System {
namespace {

UI::ControllerUI* Controller() {
  UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? ui->Controller() : nullptr;
}

// While the console is up, Z and X type letters and the gamepad works its
// keyboard: neither stands for A or B.
bool KeysTypeInConsole() {
  const UI::UIManager* ui = UI::UIManager::I();
  const UI::ConsoleWindowUI* console = ui != nullptr ? ui->ConsoleWindow() : nullptr;
  return console != nullptr && console->IsOpen();
}

}  // namespace

void InputManager::Awake() { engine::BindDefaultActions(engine::Input::Current()); }

void InputManager::Start() {
  if (UI::ControllerUI* controller = Controller()) {
    controller->Setup([this] { PressA(); }, [this] { PressB(); });
  }
  UI::UIManager* ui = UI::UIManager::I();
  if (ui == nullptr) return;
  for (UI::InputNazoWindowUI* riddle : {ui->InputNazoWindow(), ui->InputNazoWindow2()}) {
    if (riddle != nullptr) riddle->SetupConfirm([this] { PressA(); });
  }
}

// Storing the frame number means nothing has to be cleared: a press in frame 120 reads as pressed
// throughout frame 120 and no longer in 121.
void InputManager::PressA() { pressAFrame_ = engine::Time::frameCount(); }
void InputManager::PressB() { pressBFrame_ = engine::Time::frameCount(); }

// Only the bound action is held back while the console is open; a press recorded by PressA still
// counts.
bool InputManager::IsPressA() const {
  return pressAFrame_ == engine::Time::frameCount() ||
         (engine::Input::Current().GetActionDown("A") && !KeysTypeInConsole());
}

bool InputManager::IsPressB() const {
  return pressBFrame_ == engine::Time::frameCount() ||
         (engine::Input::Current().GetActionDown("B") && !KeysTypeInConsole());
}

bool InputManager::IsPressConfirm() const {
  return IsPressA() || (engine::Input::Current().GetKeyDown(engine::Key::Return) && !KeysTypeInConsole());
}

engine::Vec2 InputManager::Move() const {
  const engine::Input& input = engine::Input::Current();
  engine::Vec2 move{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
  // The two sources are added without a clamp here: the same direction on both gives a longer
  // vector, and opposite ones can cancel out.
  if (const UI::ControllerUI* controller = Controller()) move += controller->CrossKey().Move();
  return move;
}

// Asks each source by itself instead of testing Move() for zero, so opposite inputs that cancel
// out still count as moving.
bool InputManager::IsMove() const {
  const engine::Input& input = engine::Input::Current();
  const UI::ControllerUI* controller = Controller();
  return (controller != nullptr && controller->CrossKey().IsMove()) || input.IsAxisActive("Horizontal") ||
         input.IsAxisActive("Vertical");
}

bool InputManager::IsTouchScreen() const {
  const engine::PointerState* pointer = engine::Input::Current().primaryPointer();
  return pointer != nullptr && pointer->pressed;
}

}  // namespace App::scripts::System
