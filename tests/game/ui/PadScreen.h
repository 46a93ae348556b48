#pragma once
#include <SDL.h>

#include <vector>

#include "UiScreen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/kit/GameUi.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/kit/UIManager.h"

namespace ui_test {

// What the game could read of the input in one frame's Update.
struct PadFrame {
  bool pressA = false;
  bool pressB = false;
  bool touch = false;
  bool stickReleased = false;
  engine::Vec2 move;
};

// Records the input layer's answers every frame, from wherever in the frame
// its Update runs.
class PadProbe : public engine::Component {
 public:
  void Update() override {
    const auto* input = App::scripts::System::InputManager::I();
    const auto* controller = App::scripts::UI::UIManager::I()->Controller();
    frames.push_back(
        {input->IsPressA(), input->IsPressB(), input->IsTouchScreen(), controller->CrossKey().IsDown(), input->Move()});
  }
  std::vector<PadFrame> frames;
};

// The game's screen UI on a headless screen, the pad open with every button,
// a probe before and one after the UI in the frame's order.
class PadScreen {
 public:
  explicit PadScreen(int width = 1920, int height = 1080) : screen(width, height) {
    engine::Scene& scene = screen.scene();
    {
      engine::Scene::ConstructionBatch batch(scene);
      first = &scene.CreateObject("FirstProbe").AddComponent<PadProbe>();
      App::scripts::UI::BuildGameUi(scene, screen.skin());
      last = &scene.CreateObject("LastProbe").AddComponent<PadProbe>();
    }
    screen.Step();
    controller().Open(true, true, true);
    Clear();
  }

  App::scripts::UI::ControllerUI& controller() { return *App::scripts::UI::UIManager::I()->Controller(); }
  App::scripts::UI::CrossKeyUI& crossKey() { return controller().CrossKey(); }
  engine::Vec2 Window(engine::Vec2 canvas) { return screen.window().layout().CanvasToWindow(canvas); }
  void Clear() {
    first->frames.clear();
    last->frames.clear();
  }

  // The mouse goes down at a canvas point and moves by `drag` canvas units
  // (y up) a frame later, staying down.
  void Drag(engine::Vec2 from, engine::Vec2 drag) {
    screen.input().InjectMouseMove(Window(from));
    screen.input().InjectMouseButton(true, Window(from));
    screen.Step();
    screen.input().InjectMouseMove(Window(from + drag));
    screen.Step();
  }

  ui_test::UiScreen screen;
  PadProbe* first = nullptr;
  PadProbe* last = nullptr;
};

// A finger as a touch screen reports it, at a canvas point of a 1920x1080 screen.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, engine::Vec2 canvas) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = canvas.x / 1920.0f;
  event.tfinger.y = 1.0f - canvas.y / 1080.0f;
  return event;
}

}  // namespace ui_test
