/*
 * Captures the movie screen three seconds into play, at two window sizes, and checks the pixels
 * against the layout. The rectangles of the named objects tell where the picture and the caption
 * should be, and the captured frame shows what was drawn there. Positions are taken from the
 * layout and not written as pixel numbers, so the same checks serve both sizes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "game/effects/MovieManager.h"
#include "game/ui/movie/MovieScreen.h"

namespace {

struct MovieScreenSize {
  int width;
  int height;
};

class MovieScreenshotTest : public ::testing::TestWithParam<MovieScreenSize> {};

// Three seconds in: the first shot's village, past its fade from black.
TEST_P(MovieScreenshotTest, AFrameFillsThePictureAboveTheCaptionOnBlack) {
  const auto [width, height] = GetParam();
  ui_test::UiScreen screen(width, height);
  auto& movie = App::scripts::UI::BuildMovieScreen(screen.scene(), TINKERLIGHT_MOVIE_FILE);
  screen.Step();
  movie.Play([] {});
  // At 60 game frames and 30 pictures a second this is picture 90.
  screen.Step(180);
  const engine::CapturedFrame frame =
      screen.Capture("movie_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  ASSERT_EQ(frame.width, width);
  const engine::FrameLayout layout = screen.window().layout();

  const engine::Rect picture = ui_test::WindowRectOf(screen.scene(), layout, "MovieVideo");
  EXPECT_NEAR(picture.w / picture.h, 16.0f / 9.0f, 0.01f);
  std::set<std::uint32_t> colours;
  // Every seventh pixel is enough to tell a picture from a fill, and the one-pixel inset keeps
  // clear of edges that fall between pixels.
  for (int y = static_cast<int>(picture.y) + 1; y < static_cast<int>(picture.y + picture.h) - 1; y += 7) {
    for (int x = static_cast<int>(picture.x) + 1; x < static_cast<int>(picture.x + picture.w) - 1; x += 7) {
      colours.insert(frame.At(x, y));
    }
  }
  EXPECT_GT(colours.size(), 20u) << "the movie's picture, not a plain fill";
  EXPECT_EQ(colours.count(0xFF000000u), 0u) << "no black hole in the picture";

  // Black beside the picture and around the caption; the caption's letters in paper white.
  EXPECT_EQ(ui_test::PixelAt(frame, {picture.x / 2.0f, picture.y + picture.h / 2.0f}), 0xFF000000u);
  const engine::Rect caption = ui_test::WindowRectOf(screen.scene(), layout, "MovieCaption");
  // The one-pixel allowance absorbs rounding where the two rectangles may meet.
  EXPECT_GT(caption.y, picture.y + picture.h - 1.0f) << "the caption is below the picture";
  // More than half the caption's area must be black, so the letters stand on an empty background.
  EXPECT_GT(ui_test::CountColour(frame, caption, 0xFF000000u), static_cast<int>(caption.w * caption.h / 2.0f));
  EXPECT_GT(ui_test::CountColour(frame, caption, ui_test::kPaperWhite), 50);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MovieScreenshotTest,
                         ::testing::Values(MovieScreenSize{1280, 720}, MovieScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<MovieScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
