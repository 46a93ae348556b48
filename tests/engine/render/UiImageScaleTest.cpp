#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"

namespace {

using render_test::kBlue;
using render_test::kRed;

// A 16x16 sprite shown 64x64 on the headless (software) screen: drawn from a
// copy scaled once, it must look as a scaled copy of the sprite would, and
// follow a new sprite or a new size at once.
class UiImageScaleTest : public ::testing::Test {
 protected:
  UiImageScaleTest() {
    engine::GameObject& canvas = world_.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    engine::GameObject& object = world_.scene().CreateObject("Picture", &canvas);
    rect_ = &object.AddComponent<engine::RectTransform>();
    rect_->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect_->setPivot({0.0f, 0.0f});
    rect_->setSizeDelta({64.0f, 64.0f});
    image_ = &object.AddComponent<engine::UiImage>();
    image_->setSprite(atlas_->sprite("split"));
  }

  // Window pixel (x, y) from the top-left; the picture sits at the bottom-left.
  std::uint32_t At(const engine::CapturedFrame& frame, int x, int y) { return frame.At(x, 1080 - 1 - y) | 0xFF000000u; }

  render_test::RenderWorld world_;
  testing_support::TempDir dir_;
  std::shared_ptr<const engine::Atlas> atlas_ = world_.renderer().LoadAtlas(render_test::WriteTestAtlas(dir_.str()));
  engine::RectTransform* rect_ = nullptr;
  engine::UiImage* image_ = nullptr;
};

TEST_F(UiImageScaleTest, AScaledSpriteKeepsItsPixelsAndFollowsChanges) {
  const auto frame = world_.Draw();
  for (int y : {0, 31, 63}) {
    EXPECT_EQ(At(frame, 0, y), kRed) << y;
    EXPECT_EQ(At(frame, 31, y), kRed) << y;
    EXPECT_EQ(At(frame, 32, y), kBlue) << y;
    EXPECT_EQ(At(frame, 63, y), kBlue) << y;
  }
  EXPECT_NE(At(frame, 64, 0), kBlue) << "nothing beyond the picture";

  rect_->setSizeDelta({128.0f, 32.0f});
  const auto wider = world_.Draw();
  EXPECT_EQ(At(wider, 63, 10), kRed);
  EXPECT_EQ(At(wider, 64, 10), kBlue);
  EXPECT_EQ(At(wider, 127, 31), kBlue);

  image_->setSprite(atlas_->sprite("green"));
  EXPECT_EQ(At(world_.Draw(), 10, 10), render_test::kGreen);
}

}  // namespace
