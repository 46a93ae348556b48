/*
 * Drives the title scene on a headless screen for the tests. The constructor registers the scenes
 * and resets the state that outlives a scene, LoadTitle builds the title, and ToTitleScreen and
 * ToNameEntry step it on to a known mode, the second by way of the first. Time passes in whole
 * frames through Wait, so a test decides how far fades and timers have run.
 */
#include "TitleScreen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "game/scene/TitleScene.h"
#include "game/system/PlayerName.h"

namespace ui_test {
namespace {

using App::scripts::System::TitleModeManager;

constexpr float kFrame = 1.0f / 60.0f;
const std::filesystem::path kAssets(TINKERLIGHT_BUILD_ASSETS_DIR);

App::scripts::System::TitleAssets Assets(const std::filesystem::path& villageFile) {
  App::scripts::System::TitleAssets assets;
  assets.atlases = [](const std::string& name) {
    return engine::Renderer::Current()->LoadAtlas((kAssets / "sprites" / (name + ".json")).string());
  };
  assets.uiDir = kAssets / "ui";
  assets.soundDir = kAssets / "sound";
  assets.villageFile = villageFile;
  return assets;
}

}  // namespace

TitleScreen::TitleScreen(int width, int height) : villageFile(kAssets / "world" / "title.json"), screen(width, height) {
  screen.runtime().AddParticipant(audio_);
  engine::SceneManager& scenes = screen.runtime().scenes();
  // The village file is looked up when the scene is built, not here, so a test can set villageFile
  // to another path before LoadTitle.
  scenes.Register("Title",
                  [this](engine::Scene& scene) { App::scripts::System::BuildTitleScene(scene, Assets(villageFile)); });
  scenes.Register("Game", [](engine::Scene& scene) { scene.CreateObject("GameSceneMarker"); });
  // Every test is a fresh app run: the logo has not been shown yet.
  TitleModeManager::ForgetAppRun();
  TitleModeManager::SetName(App::scripts::System::PlayerName::kInitial);
}

TitleScreen::~TitleScreen() {
  // The managers kept across scenes go with the screen.
  for (engine::GameObject* root : screen.scene().Roots()) screen.scene().Destroy(*root);
  screen.scene().CollectDestroyed();
  // audio_ is declared after screen and is therefore destroyed first, so it has to leave the
  // runtime while both still exist.
  screen.runtime().RemoveParticipant(audio_);
}

void TitleScreen::LoadTitle() { ASSERT_TRUE(screen.runtime().scenes().LoadSceneNow("Title")); }

// Rounds to the nearest frame, as the division may land just under a whole number: 2.5 s gives 150
// frames, 0.1 s gives 6.
void TitleScreen::Wait(float seconds) { screen.Step(static_cast<int>(std::lround(seconds / kFrame))); }

void TitleScreen::ToTitleScreen() {
  LoadTitle();
  Wait(2.5f);
  ASSERT_EQ(CurrentMode(), Mode::None);
}

void TitleScreen::ToNameEntry() {
  ToTitleScreen();
  screen.ClickObject("TitleStartButton");
  // To black and back: nothing takes a press while the screen fades.
  Wait(1.2f);
  ReadLines();
  ASSERT_EQ(CurrentMode(), Mode::InputName);
  ASSERT_TRUE(IsShown(screen.scene(), "InputNameWindow"));
}

void TitleScreen::ReadLines() {
  // Ten clicks are the limit, so a window that stays open ends the loop instead of hanging the
  // test; ToNameEntry's assertions then report the wrong mode.
  for (int page = 0; page < 10 && IsShown(screen.scene(), "MessageWindow"); ++page) {
    screen.ClickCanvas({960.0f, 540.0f});
    Wait(0.1f);
  }
}

void TitleScreen::Type(const std::string& letters) {
  for (const char letter : letters) screen.ClickObject(std::string(1, letter));
}

TitleScreen::Mode TitleScreen::CurrentMode() {
  const auto* flow = screen.scene().FindObjectOfType<TitleModeManager>();
  // Logo is also the answer for a scene without a TitleModeManager, so it does not prove by itself
  // that the logo is on show.
  return flow != nullptr ? flow->CurrentState() : Mode::Logo;
}

bool TitleScreen::GameLoaded() { return screen.scene().FindObject("GameSceneMarker") != nullptr; }

}  // namespace ui_test
