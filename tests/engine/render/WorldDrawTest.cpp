/*
 * Draws small worlds off screen and compares single pixels with the colours expected there,
 * covering placement, sorting, visibility, tinting, masks and tile layers. Tests set up objects in
 * the fixture's scene, draw a frame and read it in view pixels of a 320x180 view, where one world
 * unit is 16 pixels and rows count downwards. Changes to the world show only in a frame drawn
 * after them, so a captured frame stays as it was. The sprites come from a test atlas written to a
 * temporary directory.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"

namespace {

using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kYellow;
using render_test::RenderWorld;

// The same colour as the camera background set in the fixture, so a pixel of this value means
// nothing was drawn there. The two have to be changed together.
constexpr std::uint32_t kSky = 0xFF204060u;

// The camera looks at the origin: view pixel (160, 90) is world (0, 0), and
// a 16x16 sprite centred there covers view pixels 152..167 x 82..97.
class WorldDrawTest : public ::testing::Test {
 protected:
  WorldDrawTest() {
    camera_.setBackgroundColor({0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1.0f});
    // Listed from back to front: a later layer covers an earlier one.
    world_.renderer().SetSortingLayers({"Background", "Default", "Front"});
  }

  // The frame name also names the object. The returned component lets a test go on to change the
  // sprite, and its game object too.
  engine::SpriteRenderer& AddSprite(const char* frame, engine::Vec3 position = {}) {
    auto& object = world_.scene().CreateObject(frame);
    object.transform().setPosition(position);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.setSprite(atlas_->sprite(frame));
    return sprite;
  }
  // Draws a new frame on every call, so it sees the latest changes. Tests that read several pixels
  // of an unchanged world draw once and use ViewPixel.
  std::uint32_t PixelAt(int x, int y) { return RenderWorld::ViewPixel(world_.Draw(), x, y); }

  // The order of these members matters, because each initialiser uses earlier ones: the atlas
  // needs the renderer and the directory, the camera's object needs the scene, and the camera
  // needs its object.
  RenderWorld world_;
  testing_support::TempDir dir_;
  std::shared_ptr<const engine::Atlas> atlas_ = world_.renderer().LoadAtlas(render_test::WriteTestAtlas(dir_.str()));
  engine::GameObject& cameraObject_ = world_.scene().CreateObject("Camera");
  engine::Camera& camera_ = cameraObject_.AddComponent<engine::Camera>();
};

TEST_F(WorldDrawTest, SpritesLandUnscaledOnTheirPivot) {
  AddSprite("red");
  // Three units to the right is column 160 + 3 * 16 = 208. Standing on y = 0 and 32 pixels high,
  // the sprite fills rows 58..89, so rows 57 and 90 must show the background.
  AddSprite("tall", {3.0f, 0.0f, 0.0f});  // pivot at its bottom edge
  const auto frame = world_.Draw();
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 152, 82), kRed);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 167, 97), kRed);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 151, 90), kSky);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 168, 90), kSky);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 208, 89), kYellow) << "bottom row sits on y = 0";
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 208, 58), kYellow);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 208, 90), kSky);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 208, 57), kSky);
}

// With nothing in the world the view is filled, not scaled up; it must look
// the same, and a sprite appearing afterwards must show.
TEST_F(WorldDrawTest, AnEmptyWorldShowsItsBackgroundAndASpriteAddedLaterShows) {
  const auto empty = world_.Draw();
  EXPECT_TRUE(world_.renderer().world().lastFrameEmpty());
  // Two opposite corners and the centre, to see that the fill reaches the whole view.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{160, 90}, std::pair{319, 179}}) {
    EXPECT_EQ(RenderWorld::ViewPixel(empty, x, y), kSky) << x << "," << y;
  }
  AddSprite("red");
  EXPECT_EQ(PixelAt(160, 90), kRed);
  EXPECT_FALSE(world_.renderer().world().lastFrameEmpty());
}

TEST_F(WorldDrawTest, CameraPositionMovesTheView) {
  AddSprite("red", {2.0f, 1.0f, 0.0f});
  cameraObject_.transform().setPosition({2.0f, 1.0f, -10.0f});
  EXPECT_EQ(PixelAt(160, 90), kRed);
  cameraObject_.transform().setPosition({0.0f, 0.0f, -10.0f});
  // With the camera back at the origin, the sprite at (2, 1) appears 2 * 16 = 32 pixels to the
  // right and 16 rows higher up.
  EXPECT_EQ(PixelAt(160 + 32, 90 - 16), kRed);
}

// Sorting settings for a red and a green sprite on the same spot, and the colour that must end up
// on top.
struct OrderCase {
  const char* name;
  const char* redLayer;
  int redOrder;
  float redZ;
  const char* greenLayer;
  int greenOrder;
  float greenZ;
  std::uint32_t visible;
};

// Found by GoogleTest through overload lookup, so that a failing case is shown by its name.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class SortOrderTest : public WorldDrawTest, public ::testing::WithParamInterface<OrderCase> {};

// Red is always added first, so when layer, order and depth all tie, the later green one covers
// it.
TEST_P(SortOrderTest, LayerThenOrderThenDepthDecide) {
  const OrderCase& c = GetParam();
  auto& red = AddSprite("red", {0.0f, 0.0f, c.redZ});
  red.setSortingLayer(c.redLayer);
  red.setSortingOrder(c.redOrder);
  auto& green = AddSprite("green", {0.0f, 0.0f, c.greenZ});
  green.setSortingLayer(c.greenLayer);
  green.setSortingOrder(c.greenOrder);
  EXPECT_EQ(PixelAt(160, 90), c.visible) << c.name;
}

// Each case sets a stronger rule against a weaker one where it can: red in "Front" with order -5
// still covers green in "Default" with order 9. For depth, the smaller z is the nearer, so -1
// covers 0, yet order 1 at z 0 covers order 0 at z -9.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrderTest,
    ::testing::Values(OrderCase{"same everything: the later one", "Default", 0, 0, "Default", 0, 0, kGreen},
                      OrderCase{"higher order wins", "Default", 1, 0, "Default", 0, 0, kRed},
                      OrderCase{"front layer beats order", "Front", -5, 0, "Default", 9, 0, kRed},
                      OrderCase{"background layer loses", "Default", 0, 0, "Background", 9, -5, kRed},
                      OrderCase{"nearer depth wins", "Default", 0, -1.0f, "Default", 0, 0, kRed},
                      OrderCase{"order beats depth", "Default", 0, -9.0f, "Default", 1, 0, kGreen}));

// Each way of hiding is undone before the next is tried, so a background pixel can be put down to
// one cause: the component, its object, the parent, then the empty sprite.
TEST_F(WorldDrawTest, HiddenSpritesAreNotDrawn) {
  auto& parent = world_.scene().CreateObject("Parent");
  auto& sprite = AddSprite("red");
  sprite.gameObject().SetParent(&parent);
  EXPECT_EQ(PixelAt(160, 90), kRed);
  sprite.setEnabled(false);
  EXPECT_EQ(PixelAt(160, 90), kSky);
  sprite.setEnabled(true);
  sprite.gameObject().SetActive(false);
  EXPECT_EQ(PixelAt(160, 90), kSky);
  sprite.gameObject().SetActive(true);
  parent.SetActive(false);
  EXPECT_EQ(PixelAt(160, 90), kSky);
  parent.SetActive(true);
  sprite.setSprite({});
  EXPECT_EQ(PixelAt(160, 90), kSky) << "an empty sprite shows nothing";
  world_.scene().Destroy(parent);
  EXPECT_EQ(PixelAt(160, 90), kSky);
}

TEST_F(WorldDrawTest, FramesSwapAndFlipAndTint) {
  auto& sprite = AddSprite("split");
  // The sprite covers columns 152..167 with its halves meeting at 160, so column 154 looks at the
  // left half and 165 at the right.
  EXPECT_EQ(PixelAt(154, 90), kRed);
  sprite.setFlipX(true);
  EXPECT_EQ(PixelAt(154, 90), kBlue);
  EXPECT_EQ(PixelAt(165, 90), kRed);
  // The flip is taken back first; left on, it would cancel the mirroring by the negative scale.
  sprite.setFlipX(false);
  sprite.gameObject().transform().setLocalScale({-1.0f, 1.0f});
  EXPECT_EQ(PixelAt(154, 90), kBlue) << "a negative scale mirrors too";
  sprite.setFrame(atlas_->FindFrame("green"));
  EXPECT_EQ(PixelAt(154, 90), kGreen);
  EXPECT_FALSE(sprite.setFrame("nope"));
  EXPECT_EQ(PixelAt(158, 90) & 0xFFFFFFu, 0xFF00FFu) << "the placeholder's magenta checker";
  // The failed lookup just before does not cost the sprite its atlas, so a frame can still be
  // found by name.
  EXPECT_TRUE(sprite.setFrame("blue")) << "still looks in its own atlas";
  EXPECT_EQ(PixelAt(154, 90), kBlue);
  sprite.setColor({1.0f, 1.0f, 1.0f, 0.5f});
  const std::uint32_t blended = PixelAt(154, 90);
  // Half blue over the background: the blue channel is (255 + 96) / 2, about 175, and the red one
  // 32 / 2 = 16. The tolerance of 2 allows for rounding in the blend.
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), (0xFF + 0x60) / 2, 2);
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 0x20 / 2, 2);
}

TEST_F(WorldDrawTest, RotationTurnsCounterClockwiseAboutThePivot) {
  auto& sprite = AddSprite("tall");  // 16x32 standing on its bottom-centre pivot
  // A quarter turn swings the 32 pixels of height to the left of the pivot, onto columns 128..159.
  // Row 70 above the pivot was covered while the sprite stood upright and is now free.
  sprite.gameObject().transform().setLocalRotation(90.0f);
  const auto frame = world_.Draw();
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 130, 90), kYellow) << "now lying to the left";
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 160, 70), kSky);
}

// How the sprite reacts to a mask of a given height, with the colours expected at one low and one
// high pixel.
struct MaskCase {
  engine::MaskInteraction interaction;
  float scaleY;
  std::uint32_t bottom;  // view row 88, inside the lower half of the sprite
  std::uint32_t top;     // view row 60, inside the upper half
};

// Shows a failing case as its interaction number and mask scale, in place of GoogleTest's default
// output.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << static_cast<int>(c.interaction) << " at " << c.scaleY; }

class SpriteMaskTest : public WorldDrawTest, public ::testing::WithParamInterface<MaskCase> {};

// The mask is fitted to the sprite and stands on the same pivot, so scaling its height uncovers
// the sprite from the bottom up. At 0.5 it is one unit high and covers rows 74..89: row 88 lies
// inside it and row 60 outside.
TEST_P(SpriteMaskTest, TheMaskScaleRevealsFromItsPivotEdge) {
  const MaskCase& c = GetParam();
  auto& sprite = AddSprite("tall");  // view rows 58..89
  sprite.setMaskInteraction(c.interaction);
  auto& maskObject = world_.scene().CreateObject("Mask");
  auto& mask = maskObject.AddComponent<engine::SpriteMask>();
  mask.FitToSprite(sprite.sprite());  // 1 x 2 units, pivot at the bottom
  maskObject.transform().setLocalScale({1.0f, c.scaleY});
  const auto frame = world_.Draw();
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 160, 88), c.bottom) << "scale " << c.scaleY;
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 160, 60), c.top) << "scale " << c.scaleY;
}

// A mask scaled to 0 covers nothing, so it hides all of a sprite that shows inside masks and none
// of one that shows outside them. With no interaction, the mask has no effect.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteMaskTest,
                         ::testing::Values(MaskCase{engine::MaskInteraction::VisibleInsideMask, 0.0f, kSky, kSky},
                                           MaskCase{engine::MaskInteraction::VisibleInsideMask, 0.5f, kYellow, kSky},
                                           MaskCase{engine::MaskInteraction::VisibleInsideMask, 1.0f, kYellow, kYellow},
                                           MaskCase{engine::MaskInteraction::VisibleOutsideMask, 0.0f, kYellow,
                                                    kYellow},
                                           MaskCase{engine::MaskInteraction::VisibleOutsideMask, 0.5f, kSky, kYellow},
                                           MaskCase{engine::MaskInteraction::None, 0.5f, kYellow, kYellow}));

TEST_F(WorldDrawTest, MaskedSpriteWithoutAnEnabledMaskIsHidden) {
  auto& sprite = AddSprite("red");
  sprite.setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  auto& mask = world_.scene().CreateObject("Mask").AddComponent<engine::SpriteMask>();
  // Four units are 64 pixels, centred on the origin, so the mask covers the whole 16x16 sprite
  // while it is enabled.
  mask.setSize({4.0f, 4.0f});
  mask.setPivot({0.5f, 0.5f});
  EXPECT_EQ(PixelAt(160, 90), kRed);
  mask.setEnabled(false);
  EXPECT_EQ(PixelAt(160, 90), kSky);
}

// The layer's lower left corner is at the origin and its rows count upwards. Cell (0, 0) covers
// columns 160..175 and rows 74..89, and cell (2, 1) covers columns 192..207 and rows 58..73. Cells
// that were never set draw nothing.
TEST_F(WorldDrawTest, TileLayerDrawsItsCellsFromTheLowerLeft) {
  auto& layer = world_.scene().CreateObject("Ground").AddComponent<engine::TileLayer>();
  layer.setAtlas(atlas_);
  layer.Resize(3, 2);
  layer.SetTile(0, 0, atlas_->FindFrame("red"));
  layer.SetTile(1, 0, atlas_->FindFrame("green"));
  layer.SetTile(2, 1, atlas_->FindFrame("blue"));
  const auto frame = world_.Draw();
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 165, 85), kRed);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 180, 85), kGreen);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 200, 65), kBlue);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 165, 65), kSky) << "an empty cell";
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 159, 85), kSky);
}

TEST_F(WorldDrawTest, TileLayerOnlyDrawsTheCellsInView) {
  auto& object = world_.scene().CreateObject("Ground");
  object.transform().setPosition({-20.0f, -20.0f, 0.0f});
  auto& layer = object.AddComponent<engine::TileLayer>();
  layer.setAtlas(atlas_);
  layer.Resize(40, 40);
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 40; ++column) layer.SetTile(column, row, atlas_->FindFrame("green"));
  }
  world_.Draw();
  // The view is 320 / 16 = 20 units wide and 180 / 16 = 11.25 high. Centred on the origin, it
  // reaches from y -5.625 to 5.625 and so touches the 12 rows between -6 and 6, out of 1600 cells
  // in all.
  EXPECT_EQ(world_.renderer().world().lastFrame().items().size(), 20u * 12u);
  // The view now spans x 90..110, while the layer ends at x 20, so not one cell is left to draw.
  cameraObject_.transform().setPosition({100.0f, 0.0f, 0.0f});
  world_.Draw();
  EXPECT_TRUE(world_.renderer().world().lastFrame().items().empty());
}

// Switching off the camera's object removes its background colour as well, so the empty parts turn
// black and not kSky. The sprite at the origin still lands in the middle of the view.
TEST_F(WorldDrawTest, WithoutACameraTheViewIsBlackAroundTheOrigin) {
  AddSprite("red");
  cameraObject_.SetActive(false);
  const auto frame = world_.Draw();
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 160, 90), kRed);
  EXPECT_EQ(RenderWorld::ViewPixel(frame, 10, 10), kBlack);
}

}  // namespace
