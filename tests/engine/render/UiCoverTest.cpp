/*
 * Draws one frame of a world object and three stacked UI elements, and counts what was asked to
 * draw. The middle element, the cover, varies by case in size, alpha and sprite. When it hides the
 * whole canvas, the world object and the element below must not be visited at all, while the
 * element above still is. Counters show the skipping, which pixels alone could not, and a pixel at
 * the centre of the window confirms what the cover itself painted.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/WorldDrawable.h"

namespace {

using render_test::kBlack;
using render_test::kRed;

// Counts how often it is asked to draw.
class CountedGraphic : public engine::UiGraphic {
 public:
  void Draw(engine::UiDrawContext& /*context*/, const engine::UiPlacement& /*placement*/) override { ++draws; }
  int draws = 0;
};

class CountedDrawable : public engine::WorldDrawable {
 public:
  void Collect(const engine::WorldView& /*view*/, engine::DrawList& /*out*/) const override { ++collects; }
  // Mutable because Collect is const, yet the call has to be counted.
  mutable int collects = 0;
};

struct CoverCase {
  const char* name;
  engine::Vec2 size;  // of the cover, in canvas units
  float alpha;
  bool withSprite;
  bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class UiCoverTest : public ::testing::TestWithParam<CoverCase> {
 protected:
  // Siblings are painted in the order they are created, so Below, Cover and Above must be made in
  // this order for the names to hold. The parameter is already available in a fixture's
  // constructor.
  UiCoverTest() {
    world_.scene().CreateObject("Camera").AddComponent<engine::Camera>();
    world_.scene().CreateObject("Thing").AddComponent<CountedDrawable>();
    engine::GameObject& canvas = world_.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    below_ = &Element(canvas, "Below", {100.0f, 100.0f}).AddComponent<CountedGraphic>();
    cover_ = &Element(canvas, "Cover", GetParam().size).AddComponent<engine::UiImage>();
    cover_->setColor({0.0f, 0.0f, 0.0f, GetParam().alpha});
    if (GetParam().withSprite) {
      // A white tint keeps the sprite's own colours; the black set above would turn the picture
      // black and hide whether it was drawn.
      cover_->setColor({1.0f, 1.0f, 1.0f, GetParam().alpha});
      cover_->setSprite(atlas_->sprite("red"));
    }
    above_ = &Element(canvas, "Above", {100.0f, 100.0f}).AddComponent<CountedGraphic>();
  }

  // With anchors and pivot at zero, the element's lower-left corner sits on the canvas origin and
  // the size delta is its full size. A size of 1920x1080 therefore covers the canvas exactly.
  engine::GameObject& Element(engine::GameObject& canvas, const char* name, engine::Vec2 size) {
    engine::GameObject& object = world_.scene().CreateObject(name, &canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setSizeDelta(size);
    return object;
  }

  render_test::RenderWorld world_;
  testing_support::TempDir dir_;
  // The initializer uses world_ and dir_, so both must be declared before it.
  std::shared_ptr<const engine::Atlas> atlas_ = world_.renderer().LoadAtlas(render_test::WriteTestAtlas(dir_.str()));
  CountedGraphic* below_ = nullptr;
  engine::UiImage* cover_ = nullptr;
  CountedGraphic* above_ = nullptr;
};

// A screen painted over opaquely (a fade at full black) hides the world and
// the UI beneath it: they are not drawn at all. Anything less still shows them.
TEST_P(UiCoverTest, AWholeOpaqueCoverSkipsWhatItHides) {
  const CoverCase& c = GetParam();
  // The frame is drawn once, so the counters below can be compared with exactly 0 or 1. Drawing
  // again before the checks would break them.
  const engine::CapturedFrame frame = world_.Draw();
  const auto* thing = world_.scene().FindObject("Thing")->GetComponent<CountedDrawable>();
  EXPECT_EQ(thing->collects, c.hides ? 0 : 1);
  EXPECT_EQ(below_->draws, c.hides ? 0 : 1);
  EXPECT_EQ(above_->draws, 1) << "what lies over the cover is drawn";
  if (c.hides) {
    // The OR forces the alpha byte to full, so the comparison is about colour alone.
    EXPECT_EQ(frame.At(960, 540) | 0xFF000000u, kBlack);
  }
  if (c.withSprite) {
    EXPECT_EQ(frame.At(960, 540) | 0xFF000000u, kRed) << "the picture is drawn";
  }
}

// A cover hides when it reaches all edges, is fully opaque and has no sprite. Each failing case
// breaks one of these: alpha 0.99 lets something through, a width of 1919 leaves one column open,
// and a picture does not count even at alpha 1. A cover larger than the canvas still hides. The
// last argument makes the case's name part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Covers, UiCoverTest,
                         ::testing::Values(CoverCase{"WholeAndOpaque", {1920.0f, 1080.0f}, 1.0f, false, true},
                                           CoverCase{"BeyondTheCanvas", {2400.0f, 1400.0f}, 1.0f, false, true},
                                           CoverCase{"AlmostOpaque", {1920.0f, 1080.0f}, 0.99f, false, false},
                                           CoverCase{"NotWhole", {1919.0f, 1080.0f}, 1.0f, false, false},
                                           CoverCase{"APicture", {1920.0f, 1080.0f}, 1.0f, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
