/*
 * Draws complete frames in a headless 1920x1080 window and checks single pixels, either in a PNG
 * written by the window or in a frame read back from the renderer. The fixture builds a shared
 * scene of background, sprite and panel, and the later tests add a further canvas to it. Sample
 * points are picked so that these layers don't disturb each other. Changes to the scene become
 * visible only with the next draw, so tests that alter something draw again before looking.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"

namespace {

// Returns a pixel as ARGB whatever format the PNG was decoded to, so it can be compared with the
// render_test colours. SDL_GetRGBA reports alpha 255 for formats without an alpha channel.
std::uint32_t PngPixel(SDL_Surface* png, int x, int y) {
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  const auto* row = static_cast<const Uint8*>(png->pixels) + static_cast<std::ptrdiff_t>(y) * png->pitch;
  Uint32 value = 0;
  // Copies just the bytes the pixel has, 3 or 4 in a true-colour PNG. The rest of value stays
  // zero, and the copy avoids an unaligned read.
  std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * png->format->BytesPerPixel, png->format->BytesPerPixel);
  SDL_GetRGBA(value, png->format, &r, &g, &b, &a);
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// World and UI composed: a sky background, a red sprite in the middle of the
// world view, a half-transparent white UI panel over the top-left quarter.
class CaptureTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so world_ and dir_ are ready although they are
  // declared below it.
  CaptureTest() {
    auto& camera = world_.scene().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.setBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    auto& sprite = world_.scene().CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
    sprite.setSprite(world_.renderer().LoadAtlas(render_test::WriteTestAtlas(dir_.str()))->sprite("red"));
    auto& canvas = world_.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    auto& panel = world_.scene().CreateObject("Panel", &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Canvas y points up, so these anchors span x 0 to 960 and y 540 to 1080, which is the upper
    // left quarter of the window. A zero size delta makes the panel exactly that large.
    rect.setAnchors({0.0f, 0.5f}, {0.5f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    panel.AddComponent<engine::UiImage>().setColor({1.0f, 1.0f, 1.0f, 0.5f});
  }

  render_test::RenderWorld world_;
  testing_support::TempDir dir_;
};

TEST_F(CaptureTest, WritesTheComposedFrameAsPng) {
  world_.renderer().DrawFrame();
  // Nothing in the test creates the shots folder, so Capture has to make it.
  const std::string path = dir_.str() + "/shots/frame.png";
  ASSERT_TRUE(world_.window().Capture(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1920);
  EXPECT_EQ(png->h, 1080);
  // The panel ends just before x 960 and y 540, so this pixel shows the sprite without the white
  // veil.
  EXPECT_EQ(PngPixel(png, 960, 540), render_test::kRed);
  EXPECT_EQ(PngPixel(png, 1500, 900), render_test::kBlue);
  const std::uint32_t panel = PngPixel(png, 100, 100);  // white at half over blue
  // Red comes from the white panel alone, 255 * 0.5, or about 128, with a margin for rounding.
  // Blue is full in both layers and stays at 255.
  EXPECT_NEAR(static_cast<int>((panel >> 16) & 0xFF), 128, 2);
  EXPECT_EQ(panel & 0xFF, 0xFFu);
  EXPECT_EQ(panel >> 24, 0xFFu) << "captures are opaque";
  SDL_FreeSurface(png);
}

TEST_F(CaptureTest, PicturesPaintedByTheGameAreShown) {
  auto picture = std::make_shared<engine::Picture>(4, 2);
  picture->Fill(engine::Color::Clear());
  picture->SetPixel(0, 0, {0.0f, 1.0f, 0.0f, 1.0f});  // lower-left
  auto& canvas = world_.scene().CreateObject("Pad");
  canvas.AddComponent<engine::UiCanvas>();
  auto& image = world_.scene().CreateObject("Page", &canvas);
  auto& rect = image.AddComponent<engine::RectTransform>();
  rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.setPivot({0.0f, 0.0f});
  rect.setSizeDelta({400.0f, 200.0f});  // 100 canvas units per picture pixel
  image.AddComponent<engine::UiImage>().setPicture(picture);
  // The picture covers 400x200 canvas units from the lower left corner, so picture pixel (0, 0)
  // fills window x 0 to 100 and y 980 to 1080. The samples at x 50 and 150 are the centres of the
  // first two pixels in the bottom row.
  auto frame = world_.Draw();
  // Forcing alpha to 255 limits the comparison to the colour channels.
  EXPECT_EQ(frame.At(50, 1030) | 0xFF000000u, render_test::kGreen);
  EXPECT_EQ(frame.At(150, 1030) | 0xFF000000u, render_test::kBlue) << "transparent pixels show the world";
  // The image shares this picture object, so painting on it is enough; setPicture is not called
  // again.
  picture->SetPixel(1, 0, {0.0f, 1.0f, 0.0f, 1.0f});
  frame = world_.Draw();
  EXPECT_EQ(frame.At(150, 1030) | 0xFF000000u, render_test::kGreen) << "changes are uploaded";
  EXPECT_EQ(picture->GetPixel(1, 0), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(CaptureTest, TurnedImagesRotateAboutTheirPivot) {
  auto& canvas = world_.scene().CreateObject("Spinner");
  canvas.AddComponent<engine::UiCanvas>();
  auto& bar = world_.scene().CreateObject("Bar", &canvas);
  auto& rect = bar.AddComponent<engine::RectTransform>();
  rect.setPivot({0.0f, 0.5f});
  rect.setAnchoredPosition({200.0f, 0.0f});  // pivot 200 right of the centre, clear of the panel
  rect.setSizeDelta({400.0f, 20.0f});
  bar.AddComponent<engine::UiImage>().setColor({0.0f, 1.0f, 0.0f, 1.0f});
  auto frame = world_.Draw();
  // Unrotated, the bar reaches from x 1160 to 1560 at a height of 530 to 550.
  EXPECT_EQ(frame.At(1300, 540) | 0xFF000000u, render_test::kGreen);
  bar.transform().setLocalRotation(90.0f);  // now pointing up from the pivot at x 1160
  frame = world_.Draw();
  EXPECT_EQ(frame.At(1300, 540) | 0xFF000000u, render_test::kBlue);
  EXPECT_EQ(frame.At(1160, 300) | 0xFF000000u, render_test::kGreen);
  // The bar now spans y 140 to 540. A turn the other way, or one about the bar's middle, would not
  // leave this point blue and the one above it green.
  EXPECT_EQ(frame.At(1160, 700) | 0xFF000000u, render_test::kBlue);
}

}  // namespace
