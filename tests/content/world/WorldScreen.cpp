/*
 * Builds the game scene from the authored world on a headless screen and works out where its
 * objects land in the window. The constructor only registers the scene; LoadContinued fills the
 * in-memory store with flags and then loads it, so it has to run before Warp, Walk or a question
 * about the player. Warp and Walk finish by stepping frames, so a rectangle or picture taken
 * afterwards shows the new position.
 */
#include "WorldScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/scene/WarpSpot.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

const std::filesystem::path kAssets = TINKERLIGHT_BUILD_ASSETS_DIR;

// The shown sprite's rectangle in window pixels, as the world view places it.
engine::Rect SpriteWindowRect(const engine::SpriteRenderer& sprite, const engine::FrameLayout& layout) {
  const engine::AtlasFrame* frame = sprite.sprite().info();
  const engine::Camera* camera = engine::Camera::main();
  // The empty rectangle stands for "not shown"; Overlap counts it as touching nothing.
  if (frame == nullptr || camera == nullptr || !sprite.gameObject().activeInHierarchy()) return {};
  // Scales atlas pixels to the engine's world pixels: an atlas with half the engine's pixels per
  // unit gives 2, so a frame 16 wide covers 32.
  const float pixels = engine::kPixelsPerUnit / sprite.sprite().atlas->pixelsPerUnit();
  const float width = static_cast<float>(frame->rect.w) * pixels;
  const float height = static_cast<float>(frame->rect.h) * pixels;
  const engine::Vec2 at = sprite.transform().position().xy() * engine::kPixelsPerUnit;
  // Position and pivot offset are rounded separately. With x 10.4, width 15 and pivot 0.5 this
  // gives 10 - 8 = 2, where rounding the difference 2.9 once would give 3.
  const float left = std::round(at.x) - std::round(frame->pivot.x * width);
  // World y grows upwards, so the height is added to the bottom edge to reach the top one.
  const float top = std::round(at.y) - std::round(frame->pivot.y * height) + height;
  const engine::Camera::PixelOrigin origin = camera->pixelOrigin();
  const float scale = layout.pixelScale();
  // Window y grows downwards, hence origin minus top: a sprite 5 pixels below the camera's top
  // edge at scale 2 starts 10 window pixels below the viewport's.
  return {static_cast<float>(layout.viewport().x) + (left - static_cast<float>(origin.left)) * scale,
          static_cast<float>(layout.viewport().y) + (static_cast<float>(origin.top) - top) * scale, width * scale,
          height * scale};
}

}  // namespace

WorldScreen::WorldScreen(int width, int height) : screen(width, height), width_(width), height_(height) {
  screen.runtime().AddParticipant(physics_);
  // The loader below captures these by copy, because it is called after the constructor has
  // returned.
  const auto atlases = App::scripts::System::AtlasesIn(kAssets / "sprites");
  screen.runtime().scenes().Register("Game", [atlases](engine::Scene& scene) {
    App::scripts::System::BuildGameScene(scene, *AuthoredWorld(), atlases);
  });
}

WorldScreen::~WorldScreen() {
  // Members die in reverse order, so physics_ and the store go before screen. The scene's objects
  // are cleared here, while both still exist.
  for (engine::GameObject* root : screen.scene().Roots()) screen.scene().Destroy(*root);
  screen.scene().CollectDestroyed();
  screen.runtime().RemoveParticipant(physics_);
}

void WorldScreen::LoadContinued(const std::vector<Define::Flag>& flags) {
  // Past the first repair, the game starts walking without its opening tutorial.
  for (const Define::Flag flag : {Define::Flag::IsStart, Define::Flag::Rock00_DelRock})
    store_->SetInt(App::scripts::System::SaveDataManager::FlagKey(flag), 1);
  for (const Define::Flag flag : flags) store_->SetInt(App::scripts::System::SaveDataManager::FlagKey(flag), 1);
  // A failed ASSERT leaves only this function; the caller carries on unless it checks for the
  // failure itself.
  ASSERT_TRUE(screen.runtime().scenes().LoadSceneNow("Game"));
  // The fade from black and the first walking frames.
  Frames(60);
}

void WorldScreen::Warp(const std::string& place) {
  engine::GameObject* object = screen.scene().FindObject(place);
  ASSERT_NE(object, nullptr) << place;
  App::scripts::Player::PlayerBehaviour& player = *App::scripts::Player::PlayerManager::I()->Player();
  const auto spot = App::scripts::System::WarpSpot(*object, *player.Collider());
  ASSERT_TRUE(spot.has_value()) << "no free spot beside " << place;
  player.transform().setPosition(engine::Vec3(*spot, 0.0f));
  Frames(2);
}

void WorldScreen::Walk(engine::Key key, int frames) {
  screen.input().InjectKey(key, true);
  Frames(frames);
  // The two extra frames let the game see the key released, so a walk of 30 steps 32 frames in
  // all.
  screen.input().InjectKey(key, false);
  Frames(2);
}

engine::Rect WorldScreen::WindowRectOf(const std::string& name) {
  engine::GameObject* object = screen.scene().FindObject(name);
  if (object == nullptr) return {};
  const engine::FrameLayout layout = screen.window().layout();
  // A sprite takes precedence over a canvas rectangle. SpriteWindowRect checks for an inactive
  // object itself; the canvas path checks below.
  if (const auto* sprite = object->GetComponent<engine::SpriteRenderer>()) return SpriteWindowRect(*sprite, layout);
  if (object->GetComponent<engine::RectTransform>() == nullptr || !object->activeInHierarchy()) return {};
  return layout.CanvasRectToWindow(engine::RectTransform::FrameOf(*object).rect);
}

engine::Rect WorldScreen::PlayerRect() {
  const auto* player = App::scripts::Player::PlayerManager::I()->Player();
  // The first child with a sprite is taken; the player's own sprite serves only when no child has
  // one.
  for (const engine::GameObject* child : player->gameObject().children()) {
    if (const auto* sprite = child->GetComponent<engine::SpriteRenderer>())
      return SpriteWindowRect(*sprite, screen.window().layout());
  }
  const auto* own = player->gameObject().GetComponent<engine::SpriteRenderer>();
  return own != nullptr ? SpriteWindowRect(*own, screen.window().layout()) : engine::Rect{};
}

App::scripts::System::GameModeManager& WorldScreen::Flow() {
  auto* flow = screen.scene().FindObjectOfType<App::scripts::System::GameModeManager>();
  // Throws because gtest's ASSERT macros need a function returning void, and there is no reference
  // to return here.
  if (flow == nullptr) throw std::logic_error("the game scene has no game flow");
  return *flow;
}

engine::CapturedFrame WorldScreen::Capture(const std::string& name) {
  return screen.Capture("world/" + name + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png");
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Strict comparisons, so rectangles that only touch do not overlap: one at x 0 with width 10 and
  // one at x 10 fail 10 < 10.
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

}  // namespace tinkerlight::world_content
