/*
 * Answers questions about the player's input from two sources: clicks on on-screen buttons, kept
 * as frame stamps, and the engine's keys and axes, which count only while the flow owns the keys.
 * Awake binds the actions; Start hands PressA and PressB to the pad and the riddle windows, so
 * those must be registered with UIManager by then. The queries change no state here, so several
 * callers in one frame can ask without using up a press.
 */
#include "game/ui/kit/InputManager.h"

#include "engine/core/FrameClock.h"
#include "engine/input/DefaultBindings.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"

namespace App::scripts::System {
namespace {

UI::ControllerUI* Controller() {
  UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? ui->Controller() : nullptr;
}

// The keys and the pad's buttons are the flow's unless a window over it owns them
// (the console types Z and X as letters; a dialog answers the pad's A).
bool FlowOwnsKeys() { return engine::InputOwner::KeysBelongTo(nullptr); }

}  // namespace

void InputManager::Awake() { engine::BindDefaultActions(engine::Input::Current()); }

// The callbacks capture this, so they may only be called while this component lives.
void InputManager::Start() {
  if (UI::ControllerUI* controller = Controller()) {
    controller->Setup([this] { PressA(); }, [this] { PressB(); });
  }
  UI::UIManager* ui = UI::UIManager::I();
  if (ui == nullptr) return;
  // A scene may hold one riddle window or neither, so a null is skipped and the other still gets
  // wired.
  for (UI::InputNazoWindowUI* riddle : {ui->InputNazoWindow(), ui->InputNazoWindow2()}) {
    if (riddle == nullptr) continue;
    riddle->SetupConfirm([this] { PressA(); });
    riddle->SetupLeave([this] { PressB(); });
  }
}

void InputManager::PressA() { pressAFrame_ = engine::Time::frameCount(); }
void InputManager::PressB() { pressBFrame_ = engine::Time::frameCount(); }

// The stamp is tested outside FlowOwnsKeys, so an on-screen click still counts while a window owns
// the keys.
bool InputManager::IsPressA() const {
  return pressAFrame_ == engine::Time::frameCount() || (engine::Input::Current().GetActionDown("A") && FlowOwnsKeys());
}

bool InputManager::IsPressB() const {
  return pressBFrame_ == engine::Time::frameCount() || (engine::Input::Current().GetActionDown("B") && FlowOwnsKeys());
}

bool InputManager::IsPressBack() const {
  return IsPressB() || (engine::Input::Current().GetKeyDown(engine::Key::Escape) && FlowOwnsKeys());
}

bool InputManager::IsPressPause() const { return engine::Input::Current().GetActionDown("Pause") && FlowOwnsKeys(); }

bool InputManager::IsPressItem() const { return engine::Input::Current().GetActionDown("Item") && FlowOwnsKeys(); }

bool InputManager::IsPressConfirm() const {
  return IsPressA() || (engine::Input::Current().GetKeyDown(engine::Key::Return) && FlowOwnsKeys());
}

// The on-screen stick is added even when the keys belong elsewhere. Nothing is clamped: a key at 1
// and the stick at 0.5 give 1.5.
engine::Vec2 InputManager::Move() const {
  const engine::Input& input = engine::Input::Current();
  engine::Vec2 move;
  if (FlowOwnsKeys()) move = {input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
  if (const UI::ControllerUI* controller = Controller()) move += controller->CrossKey().Move();
  return move;
}

// Asks each source separately instead of testing Move() for zero, since a key and the stick
// pulling opposite ways can cancel out in that sum.
bool InputManager::IsMove() const {
  const engine::Input& input = engine::Input::Current();
  const UI::ControllerUI* controller = Controller();
  return (controller != nullptr && controller->CrossKey().IsMove()) ||
         (FlowOwnsKeys() && (input.IsAxisActive("Horizontal") || input.IsAxisActive("Vertical")));
}

bool InputManager::IsTouchScreen() const {
  const engine::PointerState* pointer = engine::Input::Current().primaryPointer();
  return pointer != nullptr && pointer->pressed;
}

}  // namespace App::scripts::System
