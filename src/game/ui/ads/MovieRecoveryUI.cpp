/*
 * Builds a modal window with a note and a single button on a dimmed backdrop, and shows or hides
 * it by switching its object on and off. The builder links the button through Setup and returns
 * the window hidden. What a press does comes from outside through SetupAction; the window doesn't
 * close itself on a press, so closing is up to the action or another caller.
 */
#include "game/ui/ads/MovieRecoveryUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "game/system/TextTable.h"
#include "game/system/UiTextID.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

constexpr engine::Vec2 kButtonSize{720.0f, 120.0f};
constexpr float kButtonY = 180.0f;

}  // namespace

void MovieRecoveryUI::Setup(ButtonUI& button) { Button_ = UiKit::RefTo(button); }
// Button_ is used without a check, so Setup must have run first and the button must still exist.
void MovieRecoveryUI::SetupAction(std::function<void()> action) { Button_->Setup(std::move(action)); }
void MovieRecoveryUI::Open() { gameObject().SetActive(true); }
void MovieRecoveryUI::Close() { gameObject().SetActive(false); }
bool MovieRecoveryUI::IsOpen() const { return gameObject().activeInHierarchy(); }

MovieRecoveryUI& BuildMovieRecovery(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "MovieRecoveryCanvas", UiStyle::kOrderAds);
  engine::GameObject& window = UiKit::MakeStretched(canvas, "MovieRecovery");
  UiKit::MakeStretched(window, "MovieRecoveryBackdrop").AddComponent<engine::UiImage>().setColor(UiStyle::kBackdrop);
  // The note's lower edge is at 180 + 120 + 30 = 330, which is 30 above the button's top, so it
  // moves along when the button's height or position changes.
  UiKit::MakeText(window, "MovieRecoveryText",
                  {{0.5f, 0.0f}, {0.0f, kButtonY + kButtonSize.y + 30.0f}, {1200.0f, 80.0f}, {{0.5f, 0.0f}}},
                  Define::UiText(Define::UiTextID::Ads_MovieRecoveryNote), UiStyle::kTextBody, UiStyle::kPaper,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  ButtonUI& button =
      UiKit::MakeButton(window, "MovieRecoveryButton", {{0.5f, 0.0f}, {0.0f, kButtonY}, kButtonSize, {{0.5f, 0.0f}}},
                        skin, Define::UiText(Define::UiTextID::Ads_MovieRecoveryButton));
  // Return, Space, Z and the pad's A press the one button.
  window.AddComponent<engine::UiNavigationGroup>().setFirst(button.button());
  // Modal: the game beneath waits for the ad.
  window.AddComponent<engine::UiOverlay>();
  auto& recovery = window.AddComponent<MovieRecoveryUI>();
  // Done before the window is handed out, so callers can use SetupAction at once.
  recovery.Setup(button);
  window.SetActive(false);
  return recovery;
}

}  // namespace App::scripts::UI
