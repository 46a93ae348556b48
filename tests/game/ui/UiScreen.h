#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameTexts.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesFlusher.h"
#include "engine/render/Capture.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiSystem.h"
#include "engine/render/Window.h"
#include "game/ui/kit/UiSkin.h"

namespace ui_test {

// A headless screen of a chosen size with what windows need: the game's
// texts, its atlases (from the build's assets), input and UI pointer
// dispatch, and captures. Screenshots are kept beside the test binary under
// screenshots/ for a look after the run.
class UiScreen {
 public:
  explicit UiScreen(int width = 1920, int height = 1080);
  ~UiScreen();
  UiScreen(const UiScreen&) = delete;
  UiScreen& operator=(const UiScreen&) = delete;

  engine::Scene& scene() { return runtime_.scene(); }
  engine::CoreRuntime& runtime() { return runtime_; }
  engine::Input& input() { return input_; }
  engine::Window& window() { return *window_; }
  const App::scripts::UI::UiSkin& skin() const { return skin_; }

  // Runs whole frames of 1/60 s.
  void Step(int frames = 1);
  // A click (down in one frame, up in the next) at a point on the 1920x1080
  // canvas (y up, as layouts are written).
  void ClickCanvas(engine::Vec2 canvas);
  // Clicks the middle of the named object's rectangle; fails the test when it
  // is not shown.
  void ClickObject(const std::string& name);
  // Clicks the one shown button among `buttons` whose label (its text named
  // after it with "Label" added) reads `label`, as a player who reads it
  // would; fails the test when none or more than one says so.
  void ClickButtonLabelled(const std::vector<std::string>& buttons, const std::string& label);
  // A key down in one frame and up in the next.
  void TapKey(engine::Key key);
  // Steps a frame and writes it to screenshots/<name>, returning its pixels.
  engine::CapturedFrame Capture(const std::string& name);

 private:
  engine::CoreRuntime runtime_;
  engine::Input input_;
  // The step's saves reach the store's file at its end, as in the program.
  engine::PreferencesFlusher flusher_;
  engine::InputOwner inputOwner_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::RenderParticipant> participant_;
  std::optional<engine::ServiceScope<engine::Input>> inputScope_;
  // The game asks it for captures of its own, as in the program.
  std::optional<engine::ServiceScope<engine::RenderParticipant>> participantScope_;
  GameTexts texts_;
  App::scripts::UI::UiSkin skin_;
};

// Shown in the hierarchy and with a rectangle on the canvas.
bool IsShown(engine::Scene& scene, const std::string& name);
// The text of the named UiText ("" when there is none).
std::string TextOf(engine::Scene& scene, const std::string& name);

}  // namespace ui_test
