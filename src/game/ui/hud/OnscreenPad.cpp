#include "game/ui/hud/OnscreenPad.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Button.h"
#include "engine/render/PointerArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiImage.h"
#include "game/ui/hud/ControllerUI.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/hud/NearIconUI.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UI3DManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/map/TileMap.h"

namespace App::scripts::UI {
namespace {

constexpr engine::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};
// The stick's touch area, right of the left menu's column, and the ring's
// place on it while idle (400, 250 on the canvas).
constexpr engine::Vec2 kStickAreaAt{216.0f, 0.0f};
constexpr engine::Vec2 kStickAreaSize{640.0f, 560.0f};
constexpr engine::Vec2 kStickHome{184.0f, 250.0f};
// B stays on screen over talks, riddle sheets and the pause menu (it opens the
// console there), and A over the pause menu, so both keep to the strip right of
// the message box, the sheets and the pause pages (none reaches past x 1740):
// B below, A above it.
constexpr engine::Vec2 kBButtonAt{-90.0f, 170.0f};
constexpr engine::Vec2 kAButtonAt{-90.0f, 340.0f};
// The wide confirm area while a message is shown: the lower half of the screen.
constexpr engine::Vec2 kAOkSize{1920.0f, 540.0f};
// The search button is a thumb's width, over the 16-pixel icon.
constexpr engine::Vec2 kSearchSize{168.0f, 168.0f};
// The near icon bobs between its two frames, as the world's icon_near animation.
constexpr float kIconInterval = 0.3f;
// Above every object of its sorting layer.
constexpr int kIconOrder = 10000;

ButtonUI& MakePadButton(engine::GameObject& parent, std::string name, const Place& place, const UiSkin& skin,
                        std::string_view frame) {
  engine::UiImage& image = UiKit::MakePicture(parent, std::move(name), place, skin.Ui(frame));
  image.setRaycastTarget(true);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.setTargetGraphic(&image);
  return image.gameObject().AddComponent<ButtonUI>();
}

// A touch area drawn as nothing.
engine::GameObject& MakeInvisibleArea(engine::GameObject& parent, std::string name, const Place& place) {
  return UiKit::MakeFill(parent, std::move(name), place, kInvisible).gameObject();
}

CrossKeyUI& MakeStick(engine::GameObject& pad, const UiSkin& skin) {
  engine::GameObject& area =
      MakeInvisibleArea(pad, "CrossKeyArea", {{0.0f, 0.0f}, kStickAreaAt, kStickAreaSize, std::nullopt});
  engine::UiImage& ring = UiKit::MakePicture(
      area, "CrossKeyBase", {{0.0f, 0.0f}, kStickHome, {}, engine::Vec2{0.5f, 0.5f}}, skin.Ui("pad_ring"));
  engine::UiImage& knob = UiKit::MakePicture(ring.gameObject(), "CrossKeyKnob", {}, skin.Ui("pad_knob"));
  auto& crossKey = area.AddComponent<CrossKeyUI>();
  crossKey.Setup(ring.gameObject(), knob.gameObject());
  auto& trigger = area.AddComponent<engine::PointerArea>();
  trigger.onPointerDown().AddListener([&crossKey](const engine::PointerEvent& event) {
    crossKey.touchSystem().Follow(event.pointerId);
    crossKey.ButtonDown();
  });
  trigger.onPointerUp().AddListener([&crossKey](const engine::PointerEvent&) { crossKey.ButtonUp(); });
  return crossKey;
}

}  // namespace

ControllerUI& BuildController(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "PadCanvas", UiStyle::kOrderPad);
  engine::GameObject& root = UiKit::MakeStretched(canvas, "Controller");
  engine::GameObject& pad = UiKit::MakeStretched(root, "ControllerPad");
  ControllerUI::Parts parts;
  parts.pad = &pad;
  // First, so the stick's area and the buttons lie over it.
  engine::GameObject& aOk = MakeInvisibleArea(pad, "AButtonOK", {{0.5f, 0.0f}, {}, kAOkSize, std::nullopt});
  aOk.AddComponent<engine::Button>();
  parts.aButtonOk = &aOk.AddComponent<ButtonUI>();
  parts.crossKey = &MakeStick(pad, skin);
  parts.bButton =
      &MakePadButton(pad, "BButton", {{1.0f, 0.0f}, kBButtonAt, {}, engine::Vec2{0.5f, 0.5f}}, skin, "pad_b");
  parts.aButton =
      &MakePadButton(pad, "AButton", {{1.0f, 0.0f}, kAButtonAt, {}, engine::Vec2{0.5f, 0.5f}}, skin, "pad_a");
  parts.itemButton = &MakePadButton(pad, "ItemButton", {{1.0f, 1.0f}, {-222.0f, -90.0f}, {}, engine::Vec2{0.5f, 0.5f}},
                                    skin, "pad_item");
  parts.pauseButton = &MakePadButton(pad, "PauseButton", {{1.0f, 1.0f}, {-96.0f, -90.0f}, {}, engine::Vec2{0.5f, 0.5f}},
                                     skin, "pad_pause");
  auto& controller = root.AddComponent<ControllerUI>();
  controller.SetParts(parts);
  aOk.SetActive(false);
  pad.SetActive(false);
  return controller;
}

SearchButtonInGameUI& BuildSearchButton(engine::Scene& scene) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "WorldUiCanvas", UiStyle::kOrderWorldUi);
  engine::GameObject& spot =
      MakeInvisibleArea(canvas, "SearchButtonInGame", {{0.5f, 0.5f}, {}, kSearchSize, std::nullopt});
  spot.AddComponent<engine::Button>();
  auto& search = spot.AddComponent<SearchButtonInGameUI>();
  spot.SetActive(false);
  return search;
}

UI3D::NearIconUI& BuildNearIcon(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UI3DManager");
  auto& manager = registry.AddComponent<UI3D::UI3DManager>();
  auto& nearIcon = registry.AddComponent<UI3D::NearIconUI>();
  engine::GameObject& icon = scene.CreateObject("NearIcon");
  auto& display = icon.AddComponent<engine::SpriteRenderer>();
  display.setSprite(skin.Ui("icon_near_0"));
  display.setSortingLayer(std::string(Map::kObjectsLayer));
  display.setSortingOrder(kIconOrder);
  auto bob = std::make_shared<Anim2D::Anim2DUserData>();
  bob->SpriteDataList_ = {{"icon_near_0", kIconInterval}, {"icon_near_1", kIconInterval}};
  bob->IsLoop_ = true;
  bob->Atlas_ = "ui";
  icon.AddComponent<Anim2D::Anim2DBehavior>().SetupBehavior(bob);
  nearIcon.SetIcon(icon);
  manager.SetNearIcon(nearIcon);
  icon.SetActive(false);
  return nearIcon;
}

}  // namespace App::scripts::UI
