#include "game/scene/GameScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/ads/AdsManager.h"
#include "game/effects/EffectArt.h"
#include "game/effects/EffectPrefabs.h"
#include "game/effects/EffectSheet.h"
#include "game/hint/HintModeManager.h"
#include "game/scene/EndingObjects.h"
#include "game/scene/GameStateForAnalytics.h"
#include "game/scene/GameWorldSource.h"
#include "game/scene/StandingRoom.h"
#include "game/scene/WorldLayers.h"
#include "game/scene/WorldParts.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/system/CommandManager.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/SaveTroubleNotice.h"
#include "game/ui/kit/GameUi.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

// In front of the world, as the camera looks into it.
constexpr float kCameraDepth = -10.0f;

void UseSortingLayers(const Map::TileMap& map) {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (renderer == nullptr) return;
  std::vector<std::string> layers{"Default"};
  layers.insert(layers.end(), map.drawOrder.begin(), map.drawOrder.end());
  renderer->SetSortingLayers(std::move(layers));
}

// The title sets the player's name as a game starts or continues. A run that
// enters the game without it (a test or developer start) goes on under the
// name the game was saved with; the command list's player commands show it.
void ContinueUnderTheSavedName(const SaveDataManager& save) {
  if (!PlayerName::IsSet() && save.IsFlag(Define::Flag::IsStart)) PlayerName::Set(save.GetName());
}

void BuildManagers(engine::Scene& scene, const GameWorld& world, Player::PlayerBehaviour& player) {
  engine::GameObject& managers = scene.CreateObject("GameManagers");
  ContinueUnderTheSavedName(managers.AddComponent<SaveDataManager>());
  // Before the flag table: its first save already brings the play time up to date.
  managers.AddComponent<StopwatchPlayTime>();
  auto& gimmicks = managers.AddComponent<Gimmick::GimmickManager>();
  gimmicks.SetOpenDoor(world.openDoor);
  managers.AddComponent<FlagManager>().SetBugCounter([] { return Gimmick::GimmickManager::I()->CountBug(); });
  managers.AddComponent<Player::PlayerManager>().SetPlayer(&player);
  managers.AddComponent<CommandManager>();
  managers.AddComponent<HintModeManager>();
  auto& flow = managers.AddComponent<GameModeManager>();
  flow.SetStandingRoom([bounds = world.map.Bounds()](engine::Vec2 spot) { return IsStandingRoom(bounds, spot); });
  // Told while the player walks, never over a talk, the console or a menu.
  managers.AddComponent<SaveTroubleNotice>().SetQuietMoment(
      [flow = UI::UiKit::RefTo(flow)] { return flow && flow->CurrentState() == GameModeManager::State::Walk; });
}

// The music and the ads (both kept from the title when it came first), the
// screen fades, the letterbox bars and the repair effect.
void BuildScreenServices(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  scene.Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(world.soundDir), "SoundManager");
  scene.CreateObject("AdsManager").AddComponent<Ads::AdsManager>();
  scene.Instantiate(Effect::BuildFadeManager, "FadeManager");
  scene.Instantiate(Effect::BuildMovieFadeManager, "MovieFadeManager");
  const auto effects = Effect::EffectSheet::FromAtlas(atlases(std::string(Effect::kEffectAtlas)));
  scene.Instantiate(Effect::EffectManagerPrefab(effects, Map::kObjectsLayer), "EffectManager");
}

void BuildCamera(engine::Scene& scene, const Map::TileMap& map) {
  engine::GameObject& object = scene.CreateObject("Main Camera");
  object.transform().setPosition(engine::Vec3(map.player.position, kCameraDepth));
  auto& camera = object.AddComponent<engine::Camera>();
  auto& manager = object.AddComponent<CameraManager>();
  manager.SetCamera(&camera);
  const engine::Rect& limits = map.cameraLimits;
  manager.LimitUpLeft = {limits.x, limits.y + limits.h};
  manager.LimitDownRight = {limits.x + limits.w, limits.y};
  manager.Offset = map.cameraOffset.value_or(engine::Camera::kViewSize / 2.0f);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  SetupWorldCollisions(engine::PhysicsWorld::Current());
  UseSortingLayers(world.map);
  BuildTiles(scene, world.map, atlases);
  BuildWalls(scene, world.map);
  BuildGimmicks(scene, world, atlases);
  BuildDecorations(scene, world.map, atlases);
  BuildEventZones(scene, world.map);
  BuildPoints(scene, world.map);
  Player::PlayerBehaviour& player = BuildPlayer(scene, world, atlases);
  BuildCamera(scene, world.map);
  BuildEvents(scene, world, player);
  BuildManagers(scene, world, player);
  UI::BuildGameUi(scene, UI::UiSkin(atlases, world.uiDir));
  BuildScreenServices(scene, world, atlases);
  BuildEndingScenes(scene, world, atlases);
  BuildAnalytics(scene);
}

void BuildGameScene(engine::Scene& scene, GameWorldSource& source) {
  const GameWorld* world = source.Get();
  if (world == nullptr) {
    engine::Log::Errorf("[Game] cannot build the world: {}", source.error());
    return;
  }
  BuildGameScene(scene, *world, AtlasesIn(source.Atlases()));
}

}  // namespace App::scripts::System
