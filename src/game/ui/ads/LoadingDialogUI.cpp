/*
 * Builds the loading window on a canvas of its own and shows or hides it by switching its object
 * on and off. Backdrop, plate, wheel, caption and the input-blocking overlay all hang on that one
 * object, so Open and Close need to touch nothing else.
 */
#include "game/ui/ads/LoadingDialogUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiOverlay.h"
#include "game/system/TextTable.h"
#include "game/system/UiTextID.h"
#include "game/ui/kit/LoadingRotationUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

constexpr engine::Vec2 kPlateSize{720.0f, 360.0f};
// Half a turn a second: plainly moving, never a blur.
constexpr float kWheelSpeed = -180.0f;
constexpr int kWheelScale = 2;

}  // namespace

void LoadingDialogUI::Open() { gameObject().SetActive(true); }
void LoadingDialogUI::Close() { gameObject().SetActive(false); }
// Asks for the state in the hierarchy, so it is also false while the canvas above is inactive.
bool LoadingDialogUI::IsOpen() const { return gameObject().activeInHierarchy(); }

LoadingDialogUI& BuildLoadingDialog(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "LoadingCanvas", UiStyle::kOrderAds);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "LoadingDialog");
  UiKit::MakeStretched(window, "LoadingBackdrop").AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  engine::GameObject& plate =
      UiKit::MakeFrame(window, "LoadingPlate", {{0.5f, 0.5f}, {}, kPlateSize}, skin, "frame_window").gameObject();
  engine::UiImage& wheel =
      UiKit::MakePicture(plate, "LoadingWheel", {{0.5f, 0.5f}, {0.0f, 60.0f}}, skin.Ui("loading_wheel"), kWheelScale);
  wheel.gameObject().AddComponent<LoadingRotationUI>().speed = kWheelSpeed;
  // The caption is 720 - 80 = 640 wide and centred, which leaves 40 free on either side of the
  // plate.
  UiKit::MakeText(plate, "LoadingText", {{0.5f, 0.0f}, {0.0f, 60.0f}, {kPlateSize.x - 80.0f, 80.0f}, {{0.5f, 0.0f}}},
                  Define::UiText(Define::UiTextID::Ads_Loading), UiStyle::kTextBody, UiStyle::kPaper,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Modal: nothing beneath takes a key or a click while it waits.
  window.AddComponent<engine::UiOverlay>();
  auto& dialog = window.AddComponent<LoadingDialogUI>();
  // Hidden last, once the window is complete; it first shows when Open is called.
  window.SetActive(false);
  return dialog;
}

}  // namespace App::scripts::UI
