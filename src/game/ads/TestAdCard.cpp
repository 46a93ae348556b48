/*
 * Builds a full-screen test ad card out of UI objects and runs it as one component.
 * BuildTestAdCard makes the card once and leaves it hidden; Open and Close then switch its object
 * on and off, and the two status methods rewrite one text line. Cancel keys and the close button
 * both end in CloseByPlayer, which leaves a flag that a plain Close does not set, so a caller can
 * tell the two apart. Setup has to run before either status method, as both write through the
 * reference it stores.
 */
#include "game/ads/TestAdCard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/system/UiTextID.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::Ads {
namespace {

namespace UiKit = UI::UiKit;
namespace UiStyle = UI::UiStyle;
using Define::UiTextID;

constexpr engine::Vec2 kButtonSize{480.0f, 120.0f};

engine::UiText& MakeCentred(engine::GameObject& parent, std::string name, float y, float height, UiTextID id,
                            float size) {
  return UiKit::MakeText(parent, std::move(name), {{0.5f, 0.5f}, {0.0f, y}, {1600.0f, height}}, Define::UiText(id),
                         size, UiStyle::kInk, engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
}

}  // namespace

void TestAdCard::Setup(engine::UiText& status) { status_ = UiKit::RefTo(status); }

// Escape or the pad's B close it, as its button does, while it is the topmost window.
void TestAdCard::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // The ownership test keeps a cancel press meant for a window above from closing the card as
  // well.
  if (input != nullptr && UI::IsCancelDown(*input) && engine::InputOwner::KeysBelongTo(&gameObject())) CloseByPlayer();
}

void TestAdCard::Open() {
  // Cleared on each opening, or a close from the previous showing would count for this one.
  closedByPlayer_ = false;
  gameObject().SetActive(true);
}

void TestAdCard::Close() { gameObject().SetActive(false); }
bool TestAdCard::IsOpen() const { return gameObject().activeInHierarchy(); }

void TestAdCard::ShowRemaining(float seconds) {
  // Rounded up so the count reaches 0 only when no time is left: 2.1 seconds shows 3, and 0.4
  // still shows 1.
  const int whole = static_cast<int>(std::ceil(seconds));
  // The format string comes from the text table at run time, so fmt::runtime is needed to pass
  // fmt's compile-time check.
  status_->setText(fmt::format(fmt::runtime(Define::ToText(UiTextID::Ads_TestCardWait)), whole));
}

void TestAdCard::ShowEarned() { status_->setText(Define::UiText(UiTextID::Ads_TestCardEarned)); }

void TestAdCard::CloseByPlayer() {
  // A press that arrives once the card is hidden must not mark it as closed by the player.
  if (!IsOpen()) return;
  closedByPlayer_ = true;
  Close();
}

TestAdCard& BuildTestAdCard(engine::Scene& scene) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "TestAdCanvas", UiStyle::kOrderAdCard);
  // Set on the canvas, the root of everything built below, so the whole card survives a scene load
  // together.
  canvas.DontDestroyOnLoad();
  engine::GameObject& card = UiKit::MakeStretched(canvas, "TestAdCard");
  card.AddComponent<engine::UiImage>().setColor(UiStyle::kSand);
  UiKit::MakeFill(card, "TestAdBand", {{0.5f, 1.0f}, {0.0f, -60.0f}, {1920.0f, 12.0f}, {{0.5f, 1.0f}}}, UiStyle::kInk);
  MakeCentred(card, "TestAdTitle", 260.0f, 120.0f, UiTextID::Ads_TestCardTitle, UiStyle::kTextTitle * 2.0f);
  MakeCentred(card, "TestAdBody", 60.0f, 200.0f, UiTextID::Ads_TestCardBody, UiStyle::kTextLarge);
  // Shows the wait text as stored, its number not yet filled in, until ShowRemaining or ShowEarned
  // replaces it.
  engine::UiText& status =
      MakeCentred(card, "TestAdStatus", -120.0f, 80.0f, UiTextID::Ads_TestCardWait, UiStyle::kTextBody);

  engine::UiImage& face = UiKit::MakeFill(card, "TestAdCloseButton",
                                          {{0.5f, 0.0f}, {0.0f, 120.0f}, kButtonSize, {{0.5f, 0.0f}}}, UiStyle::kInk);
  UiKit::MakeText(face.gameObject(), "TestAdCloseButtonLabel", {{0.5f, 0.5f}, {}, kButtonSize},
                  Define::UiText(UiTextID::Ads_TestCardClose), UiStyle::kTextLarge, UiStyle::kPaper,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  auto& self = card.AddComponent<TestAdCard>();
  button.onClick().AddListener([&self] { self.CloseByPlayer(); });
  // Return, Space, Z and the pad's A press the close button.
  card.AddComponent<engine::UiNavigationGroup>().setFirst(button);
  // Like a phone's full-screen ad, nothing of the game beneath takes input.
  card.AddComponent<engine::UiOverlay>();
  self.Setup(status);
  // Hidden last, once the parts are wired together; Open is what brings it up.
  card.SetActive(false);
  return self;
}

}  // namespace App::scripts::Ads
