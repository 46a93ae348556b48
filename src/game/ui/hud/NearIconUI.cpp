/*
 * Keeps a world icon floating over the nearest gimmick and lines up an invisible screen button
 * with it. UpdateIcon drives both: it moves the icon in world space, then projects the same raised
 * point to canvas units for the button. SetIcon must run before the other methods, which use the
 * stored reference unchecked.
 */
#include "game/ui/hud/NearIconUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/UiSystem.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/world/GimmickController.h"

namespace App::scripts::UI3D {
namespace {

// Null while there is no UI manager or it has no search button; the icon then works alone.
UI::SearchButtonInGameUI* SearchButton() {
  UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? ui->SearchButtonInGame() : nullptr;
}

// A world point on the screen UI, relative to the screen's centre: the view
// fills the picture, so a viewport coordinate times the picture's size in
// canvas units is the place whatever the window's resolution.
engine::Vec2 CentredCanvasPoint(const engine::Camera& camera, engine::Vec2 world) {
  const engine::Vec2 viewport = camera.WorldToViewport(world);
  const engine::UiSystem* ui = engine::UiSystem::Current();
  const engine::FrameLayout layout = ui != nullptr ? ui->layout() : engine::FrameLayout::ForOutput(1920, 1080);
  const float scale = layout.uiScale();
  // Subtracting 0.5 moves the origin to the centre. In a picture 1920 wide at scale 1, a viewport
  // x of 0.75 gives 0.25 * 1920 = 480.
  return {(viewport.x - 0.5f) * static_cast<float>(layout.viewport().w) / scale,
          (viewport.y - 0.5f) * static_cast<float>(layout.viewport().h) / scale};
}

}  // namespace

void NearIconUI::SetIcon(engine::GameObject& icon) { NearIcon_ = UI::UiKit::RefTo(icon); }

void NearIconUI::Open(engine::Vec3 pos) {
  NearIcon_->transform().setPosition(pos + Offset);
  if (!NearIcon_->activeSelf()) NearIcon_->SetActive(true);
}

void NearIconUI::Close() {
  if (NearIcon_->activeSelf()) NearIcon_->SetActive(false);
}

bool NearIconUI::IsOpen() const { return NearIcon_->activeSelf(); }

void NearIconUI::UpdateIcon(const Gimmick::GimmickController* controller) {
  UI::SearchButtonInGameUI* search = SearchButton();
  if (controller == nullptr) {
    if (search != nullptr) search->SetActive(false);
    Close();
    return;
  }
  const engine::Vec3 pos = controller->Position();
  Open(pos);
  if (search == nullptr) return;
  search->SetActive(true);
  if (const engine::Camera* camera = engine::Camera::main()) {
    // The same offset Open adds, so the touch spot and the icon share one point.
    const engine::Vec3 icon = pos + Offset;
    search->SetPosition(CentredCanvasPoint(*camera, {icon.x, icon.y}));
  }
}

}  // namespace App::scripts::UI3D
