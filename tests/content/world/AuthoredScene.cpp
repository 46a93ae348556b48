/*
 * Builds the real game scene from the packed assets and plays it frame by frame for tests. The
 * constructors all end in one that fills the save store, hooks input, navigation and physics into
 * the runtime and then loads the scene. The helpers inject keys or move the player and step frames
 * themselves, so a test can check the result right after the call. Whatever a test names but the
 * scene lacks is reported by an exception, which fails the test.
 */
#include "AuthoredScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Button.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/scene/WarpSpot.h"
#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/WorldRefresh.h"
#include "game/world/GimmickController.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

const std::filesystem::path kAssets = TINKERLIGHT_BUILD_ASSETS_DIR;

Define::TextTable AuthoredTexts() {
  Define::TextTable::LoadResult loaded = Define::TextTable::Load(kAssets / "texts" / "ja.txt");
  if (!loaded.table) throw std::runtime_error("the game's texts do not load: " + loaded.error);
  return std::move(*loaded.table);
}

}  // namespace

std::shared_ptr<const App::scripts::System::GameWorld> AuthoredWorld() {
  // If loading throws, the static stays unset and the next call tries again, so each test that
  // needs the world reports the error.
  static const auto world = [] {
    std::string error;
    auto loaded = App::scripts::System::LoadGameWorld(kAssets / "world" / "world.tmj", kAssets / "sprites", &error);
    if (loaded == nullptr) throw std::runtime_error("the authored world does not load: " + error);
    return loaded;
  }();
  return world;
}

AuthoredScene::AuthoredScene() : AuthoredScene({}) {}

AuthoredScene::AuthoredScene(std::initializer_list<Define::Flag> saved)
    : AuthoredScene(std::vector<Define::Flag>(saved)) {}

AuthoredScene::AuthoredScene(const std::vector<Define::Flag>& saved)
    : AuthoredScene(saved, engine::PreferencesStore::InMemory()) {}

// The order matters: the flags go into the store before the scene loads, so that it starts as a
// continued game, and the participants join before the first frame. The store must not be null, as
// StoreScope_ dereferences it.
AuthoredScene::AuthoredScene(const std::vector<Define::Flag>& saved, std::unique_ptr<engine::PreferencesStore> store)
    : Texts_(AuthoredTexts()), World_(AuthoredWorld()), Store_(std::move(store)), StoreScope_(*Store_) {
  for (const Define::Flag flag : saved) Store_->SetInt(App::scripts::System::SaveDataManager::FlagKey(flag), 1);
  Runtime_.AddParticipant(InputOwner_);
  Runtime_.AddParticipant(Navigation_);
  Runtime_.AddParticipant(Physics_);
  Runtime_.AddParticipant(Input_);
  const auto atlases = App::scripts::System::AtlasesIn(kAssets / "sprites");
  // The atlases are captured by copy, as the local variable is gone once the constructor returns.
  Runtime_.scenes().Register(
      "Game", [this, atlases](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, *World_, atlases); });
  if (!Runtime_.scenes().LoadSceneNow("Game")) throw std::runtime_error("the game scene does not load");
  // Gimmicks register on their first frame.
  Frames(1);
}

// The scene's objects go first, with one more frame stepped while the participants and services
// still exist. The participants must then be removed by hand: all but Input_ are declared after
// Runtime_ and are destroyed before it, which would leave it with dangling references.
AuthoredScene::~AuthoredScene() {
  Runtime_.scene().DestroyNonPersistent();
  Runtime_.StepFrame();
  Runtime_.RemoveParticipant(Input_);
  Runtime_.RemoveParticipant(Physics_);
  Runtime_.RemoveParticipant(Navigation_);
  Runtime_.RemoveParticipant(InputOwner_);
}

// Steps no frame, so whatever the world does in its updates shows only after a call to Frames.
void AuthoredScene::SetFlag(Define::Flag flag, bool on) {
  App::scripts::System::FlagManager::I()->SetFlag(flag, on);
  App::scripts::System::ReselectWorld();
}

engine::Scene& AuthoredScene::scene() { return Runtime_.scene(); }

bool AuthoredScene::IsOn(Define::Flag flag) const { return App::scripts::System::FlagManager::I()->IsFlag(flag); }

void AuthoredScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Runtime_.StepFrame();
}

// Gives up after 120 rounds. A round in the tutorial is a Tap of two frames, any other a single
// frame, so the limit is at most 240 frames or 4 s.
testing::AssertionResult AuthoredScene::PlayUntilWalking() {
  using Mode = App::scripts::System::GameModeManager::State;
  for (int i = 0; i < 120 && Flow().CurrentState() != Mode::Walk; ++i) {
    if (Flow().CurrentState() == Mode::Tutorial) {
      Tap(engine::Key::Return);
    } else {
      Frames(1);
    }
  }
  if (Flow().CurrentState() == Mode::Walk) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the game does not reach Walk";
}

App::scripts::System::GameModeManager& AuthoredScene::Flow() {
  auto* flow = engine::FindObjectOfType<App::scripts::System::GameModeManager>();
  if (flow == nullptr) throw std::logic_error("the game scene has no game flow");
  return *flow;
}

// The frame after the release lets the game see the key up, so a second Tap of the same key counts
// as a new press.
void AuthoredScene::Tap(engine::Key key) {
  Input_.InjectKey(key, true);
  Frames(1);
  Input_.InjectKey(key, false);
  Frames(1);
}

void AuthoredScene::Hold(engine::Key key, int frames) {
  Input_.InjectKey(key, true);
  Frames(frames);
  Input_.InjectKey(key, false);
  Frames(1);
}

// Takes capital letters only: the distance from 'A' is added to Key::A, so 'C' becomes Key::A + 2.
// Each release shares a frame with the next letter's press, and the last one gets the extra frame,
// so "AB" takes three frames.
void AuthoredScene::Type(std::string_view letters) {
  for (const char letter : letters) {
    const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (letter - 'A'));
    Input_.InjectKey(key, true);
    Frames(1);
    Input_.InjectKey(key, false);
  }
  Frames(1);
}

void AuthoredScene::Warp(const std::string& place) {
  engine::GameObject* object = Runtime_.scene().FindObject(place);
  if (object == nullptr) throw std::out_of_range("the world has no place " + place);
  App::scripts::Player::PlayerBehaviour& player = *App::scripts::Player::PlayerManager::I()->Player();
  // The spot depends on the player's collider, since the body has to fit beside the object and not
  // just its centre.
  const auto spot = App::scripts::System::WarpSpot(*object, *player.Collider());
  if (!spot) throw std::logic_error("no free spot beside " + place);
  player.transform().setPosition(engine::Vec3(*spot, 0.0f));
  Frames(1);
}

void AuthoredScene::Click(const std::string& button) {
  engine::GameObject* object = Runtime_.scene().FindObject(button);
  if (object == nullptr || !object->activeInHierarchy()) throw std::out_of_range("no shown button " + button);
  auto* target = object->GetComponent<engine::Button>();
  if (target == nullptr || !target->Click()) throw std::logic_error(button + " takes no press");
  Frames(1);
}

// A missing object and an object without the controller give the same error.
App::scripts::Gimmick::GimmickController& AuthoredScene::Gimmick(const std::string& name) {
  engine::GameObject* object = Runtime_.scene().FindObject(name);
  auto* gimmick = object != nullptr ? object->GetComponent<App::scripts::Gimmick::GimmickController>() : nullptr;
  if (gimmick == nullptr) throw std::out_of_range("the world has no gimmick " + name);
  return *gimmick;
}

}  // namespace tinkerlight::world_content
