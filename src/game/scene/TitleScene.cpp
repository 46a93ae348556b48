#include "game/scene/TitleScene.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/AdsManager.h"
#include "game/effects/EffectPrefabs.h"
#include "game/scene/BuildAfterFirstFrame.h"
#include "game/scene/GameStateForAnalytics.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/SaveTroubleNotice.h"
#include "game/system/flow/TitleModeManager.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/hud/LeftMenuBuilder.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/title/CorvaneLogoUI.h"
#include "game/ui/title/InputNameWindowUI.h"
#include "game/ui/title/TitleBGManager.h"
#include "game/ui/title/TitleVillage.h"
#include "game/ui/title/TitleWindowUI.h"

namespace App::scripts::System {
namespace {

constexpr float kCameraDepth = -10.0f;
// The player stands in the middle of the dark screen between the name box and the keyboard.
constexpr engine::Vec2 kPlayerSpot{10.0f, 5.0f};

void BuildCamera(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("Main Camera");
  object.transform().setPosition(engine::Vec3(UI::TitleViewCentre(), kCameraDepth));
  object.AddComponent<engine::Camera>();
}

// Hidden until the name entry; its picture comes with the village (BuildHiddenParts).
engine::GameObject& BuildPlayerFigure(engine::Scene& scene) {
  engine::GameObject& player = scene.CreateObject("TitlePlayer");
  player.transform().setPosition(engine::Vec3(kPlayerSpot, 0.0f));
  player.AddComponent<engine::SpriteRenderer>();
  player.SetActive(false);
  return player;
}

void DressPlayerFigure(engine::GameObject& player, const AtlasSource& atlases) {
  const auto characters = atlases("characters");
  auto* renderer = player.GetComponent<engine::SpriteRenderer>();
  if (characters && renderer != nullptr) {
    renderer->setSprite(characters->sprite(characters->FindFrame("player_down_0")));
  }
}

UI::TitleWindowUI& BuildWindows(engine::Scene& scene, const UI::UiSkin& skin) {
  UI::UiKit::UseGameHighlight();
  auto& windows = scene.CreateObject("UIManager").AddComponent<UI::UIManager>();
  UI::TitleWindowUI& title = UI::BuildTitleWindow(scene, skin);
  windows.SetTitleWindow(title);
  windows.SetInputNameWindow(UI::BuildInputNameWindow(scene, skin));
  windows.SetLogo(UI::BuildCorvaneLogo(scene, skin));
  windows.SetDialog(UI::BuildDialogWindow(scene, skin));
  windows.SetMessageWindow(UI::BuildMessageWindow(scene, skin));
  windows.SetKeyboardWindow(UI::BuildKeyboardWindow(scene, skin));
  // The title opens its settings page alone.
  windows.SetPauseManager(UI::BuildPauseUi(scene, skin));
  // The keyboard turns the command button's highlight off as it opens; the
  // title has no command button, so its left menu stays hidden throughout.
  engine::GameObject& hud = UI::UiKit::MakeCanvas(scene, "TitleHud", UI::UiStyle::kOrderHud);
  windows.SetLeftMenu(UI::BuildLeftMenu(hud, skin));
  return title;
}

// A village file the title cannot use leaves the title over an empty world.
UI::TitleVillage ReadVillage(const std::filesystem::path& file) {
  std::string error;
  std::optional<UI::TitleVillage> village = UI::ReadTitleVillage(file, &error);
  if (village) return std::move(*village);
  engine::Log::Errorf("[TitleBG] the title shows no village: {}", error);
  return {};
}

// The village and the player's picture. A player's start shows the maker's
// logo first, which hides both: they are built once the logo is on screen.
// Back from the game the title shows at once, village and all.
void BuildHiddenParts(engine::Scene& scene, const TitleAssets& assets, engine::GameObject& player) {
  const auto build = [atlases = assets.atlases, file = assets.villageFile,
                      player = player.weakRef()](engine::Scene& later) {
    UI::BuildTitleBackground(later, ReadVillage(file), atlases);
    if (player) DressPlayerFigure(*player, atlases);
  };
  if (TitleModeManager::IsLogo()) {
    build(scene);
    return;
  }
  scene.CreateObject("TitleBGBuilder").AddComponent<BuildAfterFirstFrame>().SetBuild(build);
}

Message::MessageUserData Lines(std::initializer_list<Define::TextID> ids) {
  Message::MessageUserData lines;
  lines.MessageIDList_ = ids;
  return lines;
}

}  // namespace

TitleAssets TitleAssetsIn(const std::filesystem::path& assets) {
  return {AtlasesIn(assets / "sprites"), assets / "ui", assets / "sound", assets / "world" / "title.json"};
}

void BuildTitleScene(engine::Scene& scene, const TitleAssets& assets) {
  if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->SetSortingLayers({"Default"});
  BuildCamera(scene);
  scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
  // The message window reads its touches through it.
  scene.CreateObject("InputManager").AddComponent<InputManager>();
  engine::GameObject& player = BuildPlayerFigure(scene);
  BuildHiddenParts(scene, assets, player);
  UI::TitleWindowUI& title = BuildWindows(scene, UI::UiSkin(assets.atlases, assets.uiDir));
  scene.Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(assets.soundDir), "SoundManager");
  // Made once for the app run, here when the title comes first.
  scene.CreateObject("AdsManager").AddComponent<Ads::AdsManager>();
  scene.Instantiate(Effect::BuildFadeManager, "FadeManager");
  BuildAnalytics(scene);

  TitleModeManager::Parts parts;
  parts.titleVerText = title.VersionText();
  parts.title = &title;
  parts.player = &player;
  parts.titleMessage = Lines({Define::TextID::Title_m00_00});
  parts.infoMessage = Lines({Define::TextID::Title_m01_00, Define::TextID::Title_m01_01, Define::TextID::Title_m01_02,
                             Define::TextID::Title_m01_03, Define::TextID::Title_m01_04});
  engine::GameObject& flowObject = scene.CreateObject("TitleModeManager");
  auto& flow = flowObject.AddComponent<TitleModeManager>();
  flow.SetParts(parts);
  // Told over the title screen, where a saved game is continued or started anew.
  flowObject.AddComponent<SaveTroubleNotice>().SetQuietMoment(
      [flow = UI::UiKit::RefTo(flow)] { return flow && flow->CurrentState() == TitleModeManager::State::None; });
}

}  // namespace App::scripts::System
