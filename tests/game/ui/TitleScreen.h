#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "UiScreen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/flow/TitleModeManager.h"

namespace ui_test {

// The title scene on a headless screen, as the program builds it, with a
// save store in memory and a stand-in "Game" scene that only marks that it
// was loaded (an object "GameSceneMarker").
class TitleScreen {
 public:
  using Mode = App::scripts::System::TitleModeManager::State;

  explicit TitleScreen(int width = 1920, int height = 1080);
  ~TitleScreen();
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;

  // (Re)loads the title, as the app's start or a return from the game does.
  void LoadTitle();
  // Seconds of frames.
  void Wait(float seconds);
  // From a fresh app start through the logo to the title screen, and a
  // second more (the title takes no start during its first second).
  void ToTitleScreen();
  // Start on a first game, through the introduction, to the name entry.
  void ToNameEntry();
  // Clicks through the lines of the message window while it is shown.
  void ReadLines();
  void Type(const std::string& letters);

  Mode CurrentMode();
  bool GameLoaded();

  // The village's layout the title reads when it loads: the build's own.
  std::filesystem::path villageFile;
  UiScreen screen;
  engine::LogCapture log;
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();

 private:
  engine::ServiceScope<engine::PreferencesStore> storeScope_{*store};
  engine::AudioSystem audio_{engine::AudioOutput::Silent};
};

}  // namespace ui_test
