#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/sound/SoundManager.h"
#include "game/system/CommandManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/tutorial/TutorialController.h"

namespace ui_test {

// The pause menu in a scene with what it works with: the save data on a
// store file of its own, the sound manager (steps 3 and 3 until a test sets
// them), analytics (reports logged, never sent), four one-page tutorials and,
// unless left out, the command registry.
class PauseTestScene {
 public:
  struct Options {
    int width = 1920;
    int height = 1080;
    bool withCommands = true;
  };

  PauseTestScene() : PauseTestScene(Options{}) {}
  explicit PauseTestScene(const Options& options);
  ~PauseTestScene();
  PauseTestScene(const PauseTestScene&) = delete;
  PauseTestScene& operator=(const PauseTestScene&) = delete;

  // The analytics reports since the last ClearReports, in order: "view <name>"
  // for a view, "<category> / <label> | <action> \ <value>" for an event.
  std::vector<std::string> Reports() const;
  void ClearReports() { reportsFrom_ = log.Lines().size(); }
  // Reopens the store file, as the next app run would read it.
  int StoredInt(std::string_view key) const;

  using State = App::scripts::UI::PauseUIManager::State;
  State CurrentState() const { return pause->CurrentState(); }

  std::filesystem::path storeFile;
  std::unique_ptr<engine::PreferencesStore> store;
  std::optional<engine::ServiceScope<engine::PreferencesStore>> storeScope;
  engine::LogCapture log;
  UiScreen screen;
  engine::AudioSystem audio{engine::AudioOutput::Silent};
  App::scripts::System::CommandManager* commands = nullptr;
  Brindle::SoundManager::Scripts::SoundManager* sound = nullptr;
  App::scripts::UI::PauseUIManager* pause = nullptr;
  engine::GameObject* tutorialFade = nullptr;

 private:
  std::size_t reportsFrom_ = 0;
};

}  // namespace ui_test
