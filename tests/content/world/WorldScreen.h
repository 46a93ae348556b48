#pragma once
// The game scene built from the authored world on a headless screen of a chosen size, as the program
// draws it: for pictures of real places and the pixel facts read from them.
#include <string>

#include "UiScreen.h"
#include "engine/input/Key.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Capture.h"
#include "game/system/Flag.h"

namespace App::scripts::System {
class GameModeManager;
}

namespace tinkerlight::world_content {

class WorldScreen {
 public:
  WorldScreen(int width, int height);
  ~WorldScreen();
  WorldScreen(const WorldScreen&) = delete;
  WorldScreen& operator=(const WorldScreen&) = delete;

  // A continued game past the first repair with these flags on, loaded and walking.
  void LoadContinued(const std::vector<Define::Flag>& flags);
  void Frames(int count) { screen.Step(count); }
  // The player put beside a place, with the camera on them.
  void Warp(const std::string& place);
  // The key held for `frames`, then let go.
  void Walk(engine::Key key, int frames);
  // The named object's rectangle in window pixels (x, y = top-left corner); world objects by their
  // sprite, UI objects by their canvas rectangle. Empty when there is none.
  engine::Rect WindowRectOf(const std::string& name);
  engine::Rect PlayerRect();
  App::scripts::System::GameModeManager& Flow();
  // The picture of the next frame, kept as screenshots/world/<name>_<W>x<H>.png.
  engine::CapturedFrame Capture(const std::string& name);

  ui_test::UiScreen screen;

 private:
  std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope_{*store_};
  engine::PhysicsWorld physics_;
  int width_;
  int height_;
};

// Whether two window rectangles share any pixel.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace tinkerlight::world_content
