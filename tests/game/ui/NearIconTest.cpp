/*
 * Checks that the search button on the canvas follows the icon shown above a gimmick in the world.
 * UpdateIcon is called directly with the sign or with nullptr, and the state and place of icon and
 * button are read straight after, with no frame between. The expected place is the sign's offset
 * from the camera, raised by 0.75 units and scaled to canvas units. The last test clicks the
 * button and reads the press of A from the probe placed after the UI.
 */
#include <gtest/gtest.h>

#include <utility>

#include "PadScreen.h"
#include "engine/render/Camera.h"
#include "game/ui/hud/NearIconUI.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/kit/UI3DManager.h"
#include "game/world/GimmickController.h"

namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::UI3D::NearIconUI;
using App::scripts::UI3D::UI3DManager;

constexpr engine::Vec2 kCameraAt{40.0f, 20.0f};
// A world unit is 16 view pixels of 6 canvas units each.
constexpr float kCanvasPerUnit = 96.0f;

class NearIconScreen : public ui_test::PadScreen {
 public:
  NearIconScreen(int width, int height) : PadScreen(width, height) {
    engine::Scene& scene = screen.scene();
    engine::Scene::ConstructionBatch batch(scene);
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().setPosition({kCameraAt.x, kCameraAt.y, -10.0f});
    camera.AddComponent<engine::Camera>();
    // Kept asleep: only its place is read.
    engine::GameObject& gimmick = scene.CreateObject("Sign");
    // Deactivated before the component is added, so GimmickController is never attached to an
    // active object.
    gimmick.SetActive(false);
    sign = &gimmick.AddComponent<GimmickController>();
  }

  NearIconUI& icon() { return *UI3DManager::I()->NearIcon(); }
  App::scripts::UI::SearchButtonInGameUI& search() { return *App::scripts::UI::UIManager::I()->SearchButtonInGame(); }

  GimmickController* sign = nullptr;
};

TEST(NearIconTest, TheSearchButtonLiesOverTheIconAtEverySize) {
  const engine::Vec2 offsets[] = {{0.0f, 0.0f}, {2.0f, -1.0f}, {-3.5f, 2.0f}};
  // 1366x768 is slightly off 16:9, and the canvas positions must hold there too.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1366, 768}}) {
    for (const engine::Vec2 offset : offsets) {
      NearIconScreen screen(width, height);
      screen.screen.Step();
      screen.sign->transform().setPosition({kCameraAt.x + offset.x, kCameraAt.y + offset.y, 0.0f});
      screen.icon().UpdateIcon(screen.sign);
      EXPECT_TRUE(screen.icon().IsOpen());
      EXPECT_TRUE(screen.search().IsActive());
      const engine::Vec3 iconAt = screen.screen.scene().FindObject("NearIcon")->transform().position();
      EXPECT_NEAR(iconAt.y, kCameraAt.y + offset.y + 0.75f, 1e-4f);
      // For the offset (2, -1) this gives (192, -24): 2 * 96 across and (-1 + 0.75) * 96 up.
      const engine::Vec2 expected{offset.x * kCanvasPerUnit, (offset.y + 0.75f) * kCanvasPerUnit};
      EXPECT_NEAR(screen.search().Position().x, expected.x, 0.01f) << width;
      EXPECT_NEAR(screen.search().Position().y, expected.y, 0.01f) << width;
    }
  }
}

TEST(NearIconTest, NoGimmickHidesTheIconAndTheButtonAtOnce) {
  NearIconScreen screen(1920, 1080);
  screen.screen.Step();
  screen.sign->transform().setPosition({kCameraAt.x, kCameraAt.y, 0.0f});
  screen.icon().UpdateIcon(screen.sign);
  screen.icon().UpdateIcon(nullptr);
  EXPECT_FALSE(screen.icon().IsOpen());
  EXPECT_FALSE(screen.search().IsActive());
}

TEST(NearIconTest, TouchingTheSpotOverTheIconPressesA) {
  NearIconScreen screen(1920, 1080);
  screen.screen.Step();
  screen.sign->transform().setPosition({kCameraAt.x + 1.0f, kCameraAt.y, 0.0f});
  screen.icon().UpdateIcon(screen.sign);
  // Drops the frame recorded by the Step above, leaving the two of the click: pointer down, then
  // up.
  screen.Clear();
  screen.screen.ClickObject("SearchButtonInGame");
  std::vector<bool> pressed;
  for (const ui_test::PadFrame& frame : screen.last->frames) pressed.push_back(frame.pressA);
  EXPECT_EQ(pressed, (std::vector<bool>{false, true}));
}

}  // namespace
