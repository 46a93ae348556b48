/*
 * Builds a small banner with a centred label and shows or hides it by switching its object on and
 * off. The builder makes it once, on a canvas of its own that outlives scene loads, and returns it
 * hidden.
 */
#include "game/ads/TestBannerStrip.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/TextTable.h"
#include "game/system/UiTextID.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::Ads {
namespace {

namespace UiKit = UI::UiKit;
namespace UiStyle = UI::UiStyle;

// A phone's standard banner, 320 x 50, at the canvas's scale of three.
constexpr engine::Vec2 kStripSize{960.0f, 150.0f};

}  // namespace

void TestBannerStrip::SetShown(bool shown) { gameObject().SetActive(shown); }
// Reads the state from the hierarchy, so it is also false while the canvas above the strip is
// inactive.
bool TestBannerStrip::IsShown() const { return gameObject().activeInHierarchy(); }

TestBannerStrip& BuildTestBannerStrip(engine::Scene& scene) {
  engine::GameObject& canvas = UiKit::MakeCanvas(scene, "TestBannerCanvas", UiStyle::kOrderBanner);
  canvas.DontDestroyOnLoad();
  // 960 x 150 is 320 x 50 times three, placed at the middle of the top edge with no offset.
  engine::UiImage& strip =
      UiKit::MakeFill(canvas, "TestBanner", {{0.5f, 1.0f}, {}, kStripSize, {{0.5f, 1.0f}}}, UiStyle::kSand);
  UiKit::MakeText(strip.gameObject(), "TestBannerText", {{0.5f, 0.5f}, {}, kStripSize},
                  Define::UiText(Define::UiTextID::Ads_TestBanner), UiStyle::kTextBody, UiStyle::kInk,
                  engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  auto& self = strip.gameObject().AddComponent<TestBannerStrip>();
  strip.gameObject().SetActive(false);
  return self;
}

}  // namespace App::scripts::Ads
