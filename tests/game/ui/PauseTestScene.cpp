/*
 * Builds the scene the pause tests run in and turns its side effects into values a test can
 * compare. The constructor works in a fixed order: a fresh store file is opened and put in service
 * scope, the objects are created in one batch, the sound manager is instantiated, and one step
 * runs before the reports are cleared. From then on a test acts through the screen or the pause.
 * Reports reads the log captured since the last clearing, and StoredInt reads the store file
 * through a second store.
 */
#include "PauseTestScene.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/DefaultBindings.h"
#include "engine/render/UiOverlay.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace ui_test {
namespace {

using Brindle::SoundManager::Scripts::SoundAssetUserData;
using Brindle::SoundManager::Scripts::SoundManager;

// Reports recognises analytics lines by these two prefixes and cuts them off, so they must match
// the logged text to the letter. If the wording drifts, the line is passed over without an error
// and the report is missing from the list.
constexpr std::string_view kTrack = "[GoogleAnalytics] Track : ";
constexpr std::string_view kView = "[GoogleAnalytics] Change TrackView : ";

// 256 samples for each channel, all at the same low level: with two channels that makes a vector
// of 512 values.
std::shared_ptr<const engine::AudioClip> Blip(std::string name) {
  const std::vector<float> samples(std::size_t{256} * engine::AudioClip::kChannels, 0.05f);
  return engine::AudioClip::FromSamples(std::move(name), samples, engine::AudioClip::kSampleRate,
                                        engine::AudioClip::kChannels)
      .clip;
}

template <class E>
std::vector<SoundAssetUserData> Blips() {
  std::vector<SoundAssetUserData> list;
  // Walks the enum's own table, so a new entry gets a clip under its name without a change here.
  for (const auto& entry : Brindle::Utility::EnumTable<E>()) list.push_back({Blip(std::string(entry.name)), 1.0f});
  return list;
}

// Must be called while a test runs: outside one, current_test_info returns null. A fixture's
// constructor counts as inside, which is where PauseTest builds its scene.
std::filesystem::path FreshStoreFile() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  for (char& c : name) {
    // Parameterized tests carry slashes in both names, as in "Pages/PausePageTest", and a slash
    // would split the file name into directories.
    if (c == '/') c = '_';
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() / "tinkerlight-pause" / (name + ".db");
  std::filesystem::create_directories(file.parent_path());
  // Drops what an earlier run of the same test left, so no old value is read. A file that isn't
  // there is no error.
  std::filesystem::remove(file);
  return file;
}

// Four tutorials of one page each behind one backdrop, over the pause as in the game.
void BuildTutorials(engine::Scene& scene, engine::GameObject& fade) {
  using App::scripts::Tutorial::TutorialController;
  std::vector<TutorialController*> controllers;
  engine::GameObject& canvas =
      App::scripts::UI::UiKit::MakeCanvas(scene, "TutorialCanvas", App::scripts::UI::UiStyle::kOrderTutorial);
  for (int index = 0; index < App::scripts::Tutorial::TutorialManager::kTutorialCount; ++index) {
    // The index becomes the last digit of the name: 2 gives "Tutorial02", which the tests look up.
    engine::GameObject& tutorial = scene.CreateObject("Tutorial0" + std::to_string(index), &canvas);
    tutorial.AddComponent<engine::UiOverlay>();
    scene.CreateObject("Page0", &tutorial).SetActive(false);
    controllers.push_back(&tutorial.AddComponent<TutorialController>());
    tutorial.SetActive(false);
  }
  scene.CreateObject("TutorialManager")
      .AddComponent<App::scripts::Tutorial::TutorialManager>()
      .Setup(fade, controllers);
}

}  // namespace

// The members are initialised in the header's order: the path, the store, its scope, the log
// capture, then the screen. The store is thus in scope before the first component exists, and the
// log is already captured while the screen is set up.
PauseTestScene::PauseTestScene(const Options& options)
    : storeFile(FreshStoreFile()),
      store(engine::PreferencesStore::Open(storeFile)),
      storeScope(std::in_place, *store),
      screen(options.width, options.height) {
  screen.runtime().AddParticipant(audio);
  // The game's key and button actions, which the menu's back reads.
  engine::BindDefaultActions(screen.input());
  engine::Scene& scene = screen.scene();
  {
    // The batch ends with this block, before the sound manager is instantiated and the first step
    // runs.
    engine::Scene::ConstructionBatch batch(scene);
    scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
    // Without this option the commands pointer stays null, so such a test must not use it.
    if (options.withCommands) {
      commands = &scene.CreateObject("CommandManager").AddComponent<App::scripts::System::CommandManager>();
    }
    engine::GameObject& analytics = scene.CreateObject("GoogleAnalytics");
    analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
    analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsManager>();
    tutorialFade = &scene.CreateObject("TutorialFade");
    tutorialFade->SetActive(false);
    BuildTutorials(scene, *tutorialFade);
    auto& windows = scene.CreateObject("UIManager").AddComponent<App::scripts::UI::UIManager>();
    pause = &App::scripts::UI::BuildPauseUi(scene, screen.skin());
    windows.SetPauseManager(*pause);
  }
  sound = scene
              .Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(Blips<SoundManager::BGM>(),
                                                                              Blips<SoundManager::SE>()),
                           "SoundManager")
              .GetComponent<SoundManager>();
  // The scene's first step comes before the clearing, so whatever the start logged stays out of a
  // test's expectations.
  screen.Step();
  ClearReports();
}

// The audio member is declared after the screen and so is destroyed before it. Taking it off the
// runtime first keeps the runtime from holding a participant that is gone.
PauseTestScene::~PauseTestScene() { screen.runtime().RemoveParticipant(audio); }

std::vector<std::string> PauseTestScene::Reports() const {
  std::vector<std::string> reports;
  const std::vector<std::string> lines = log.Lines();
  // The start index is a count of log lines, not of reports. Other lines after it are passed over.
  for (std::size_t index = reportsFrom_; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (line.starts_with(kView)) reports.push_back("view " + line.substr(kView.size()));
    if (line.starts_with(kTrack)) {
      std::string event = line.substr(kTrack.size());
      while (!event.empty() && event.back() == ' ') event.pop_back();
      reports.push_back(event);
    }
  }
  return reports;
}

int PauseTestScene::StoredInt(std::string_view key) const {
  // Opens the file anew instead of asking the live store, so a value that was set but not written
  // doesn't show. A missing key gives -1, which is no volume step.
  return engine::PreferencesStore::Open(storeFile)->GetInt(key, -1);
}

}  // namespace ui_test
