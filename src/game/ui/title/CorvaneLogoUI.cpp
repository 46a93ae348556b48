/*
 * Shows and hides the full-screen logo by switching one canvas object on and off. The builder
 * stacks canvas, backdrop and picture and attaches the component to the canvas itself, so a single
 * switch covers everything beneath it.
 */
#include "game/ui/title/CorvaneLogoUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Each logo pixel is this many art pixels: the logo spans about half the screen.
constexpr int kLogoScale = 2;

}  // namespace

void CorvaneLogoUI::Open() { gameObject().SetActive(true); }

void CorvaneLogoUI::Close() { gameObject().SetActive(false); }

bool CorvaneLogoUI::IsOpen() const { return gameObject().activeSelf(); }

CorvaneLogoUI& BuildCorvaneLogo(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "CorvaneLogo", UiStyle::kOrderTutorial);
  engine::GameObject& backdrop = UiKit::MakeStretched(canvas, "CorvaneLogoBackdrop");
  backdrop.AddComponent<engine::UiImage>().setColor(UiStyle::kPaper);
  UiKit::MakePicture(backdrop, "CorvaneLogoPicture", {}, skin.Ui("corvane_logo"), kLogoScale);
  auto& logo = canvas.AddComponent<CorvaneLogoUI>();
  // Hidden last, once all parts are in place; nothing shows until the caller uses Open on the
  // returned component.
  canvas.SetActive(false);
  return logo;
}

}  // namespace App::scripts::UI
