#include "AuthoredScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/system/FlagManager.h"
#include "game/system/WorldRefresh.h"
#include "game/world/GimmickController.h"

namespace tinkerlight::world_content {
namespace {

const std::filesystem::path kAssets = TINKERLIGHT_BUILD_ASSETS_DIR;

}  // namespace

std::shared_ptr<const App::scripts::System::GameWorld> AuthoredWorld() {
  static const auto world = [] {
    std::string error;
    auto loaded = App::scripts::System::LoadGameWorld(kAssets / "world" / "world.tmj", kAssets / "sprites", &error);
    if (loaded == nullptr) throw std::runtime_error("the authored world does not load: " + error);
    return loaded;
  }();
  return world;
}

AuthoredScene::AuthoredScene() : World_(AuthoredWorld()) {
  Runtime_.AddParticipant(Physics_);
  Runtime_.AddParticipant(Input_);
  const auto atlases = App::scripts::System::AtlasesIn(kAssets / "sprites");
  Runtime_.scenes().Register(
      "Game", [this, atlases](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, *World_, atlases); });
  if (!Runtime_.scenes().LoadSceneNow("Game")) throw std::runtime_error("the game scene does not load");
  // Gimmicks register on their first frame.
  Frames(1);
}

AuthoredScene::~AuthoredScene() {
  Runtime_.scene().DestroyNonPersistent();
  Runtime_.StepFrame();
  Runtime_.RemoveParticipant(Input_);
  Runtime_.RemoveParticipant(Physics_);
}

void AuthoredScene::SetFlag(Define::Flag flag, bool on) {
  App::scripts::System::FlagManager::I()->SetFlag(flag, on);
  App::scripts::System::ReselectWorld();
}

engine::Scene& AuthoredScene::scene() { return Runtime_.scene(); }

bool AuthoredScene::IsOn(Define::Flag flag) const { return App::scripts::System::FlagManager::I()->IsFlag(flag); }

void AuthoredScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Runtime_.StepFrame();
}

App::scripts::Gimmick::GimmickController& AuthoredScene::Gimmick(const std::string& name) {
  engine::GameObject* object = Runtime_.scene().FindObject(name);
  auto* gimmick = object != nullptr ? object->GetComponent<App::scripts::Gimmick::GimmickController>() : nullptr;
  if (gimmick == nullptr) throw std::out_of_range("the world has no gimmick " + name);
  return *gimmick;
}

}  // namespace tinkerlight::world_content
