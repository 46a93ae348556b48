/*
 * Draws one label on a headless screen and checks both the pixels and the caches behind them.
 * Composed texts and rasterised glyphs are cached separately, and their counters show when work is
 * repeated: a text is composed again for a new string or size but not for a new colour. Some tests
 * draw frames and search them for lit pixels, while others ask the text cache directly with a
 * request taken from the label. Warm-up tests queue texts first and run the queue with a time
 * budget.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiText.h"

namespace {

using render_test::RenderWorld;

class UiTextTest : public ::testing::Test {
 protected:
  UiTextTest() {
    canvas_.AddComponent<engine::UiCanvas>();
    rect_.setSizeDelta({800.0f, 200.0f});  // centred: window x 560..1360, y 440..640
    text_.setText("残バグ : 3");
    text_.setFontSize(48.0f);
    text_.setRaycastTarget(false);
  }

  engine::TextCache& texts() { return world_.renderer().texts(); }

  // The leftmost and rightmost lit columns in the text's rectangle.
  std::pair<int, int> LitColumns(const engine::CapturedFrame& frame) {
    // The starting values are impossible columns, so a frame with nothing lit returns a right end
    // of -1, which callers can test for.
    int left = 100000;
    int right = -1;
    for (int y = 440; y < 640; ++y) {
      for (int x = 560; x < 1360; ++x) {
        // Looks at the lowest colour byte alone; the threshold of 128 leaves out the faint edges
        // of the glyphs.
        if ((frame.At(x, y) & 0xFF) > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  RenderWorld world_;
  // These references are initialised from one another, so the order of declaration has to stay:
  // world, canvas, label, then the label's components.
  engine::GameObject& canvas_ = world_.scene().CreateObject("Canvas");
  engine::GameObject& label_ = world_.scene().CreateObject("Label", &canvas_);
  engine::RectTransform& rect_ = label_.AddComponent<engine::RectTransform>();
  engine::UiText& text_ = label_.AddComponent<engine::UiText>();
};

// The counter grows with new compositions and does not fall: 1 after two equal draws, 2 after the
// new string and 3 at size 30. Going back to 48 finds the earlier entry and leaves it at 3.
TEST_F(UiTextTest, UnchangedTextIsComposedOnce) {
  world_.Draw();
  world_.Draw();
  EXPECT_EQ(texts().composed(), 1u);
  text_.setColor({1.0f, 0.0f, 0.0f, 0.5f});
  world_.Draw();
  EXPECT_EQ(texts().composed(), 1u) << "colour is applied when drawing";
  text_.setText("残バグ : 2");
  world_.Draw();
  EXPECT_EQ(texts().composed(), 2u);
  text_.setFontSize(30.0f);
  world_.Draw();
  EXPECT_EQ(texts().composed(), 3u);
  text_.setFontSize(48.0f);
  world_.Draw();
  EXPECT_EQ(texts().composed(), 3u) << "the earlier texture is still cached";
}

TEST_F(UiTextTest, TextsUnusedForAWhileAreDropped) {
  world_.Draw();
  EXPECT_EQ(texts().size(), 1u);
  label_.SetActive(false);
  // The loop includes its upper bound and so draws kKeepFrames + 1 frames without the label, one
  // more than the limit.
  for (std::uint64_t i = 0; i <= engine::TextCache::kKeepFrames; ++i) world_.renderer().DrawFrame();
  EXPECT_EQ(texts().size(), 0u);
}

TEST_F(UiTextTest, DrawsJapaneseInsideItsRectangleWithTheAlignment) {
  text_.setAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  const auto [leftStart, leftEnd] = LitColumns(world_.Draw());
  // Stops here when nothing is lit, because the checks below would compare the starting values of
  // the search.
  ASSERT_GE(leftEnd, 0) << "nothing was drawn";
  EXPECT_LT(leftStart, 560 + 10);
  EXPECT_GT(leftEnd - leftStart, 150) << "a few glyphs wide at 48 px";

  text_.setAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  const auto [rightStart, rightEnd] = LitColumns(world_.Draw());
  EXPECT_GT(rightEnd, 1360 - 10);
  // Alignment may move the text but not change its width; two pixels are allowed for rounding.
  EXPECT_NEAR(rightEnd - rightStart, leftEnd - leftStart, 2);

  text_.setAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  const auto [centreStart, centreEnd] = LitColumns(world_.Draw());
  EXPECT_NEAR((centreStart + centreEnd) / 2, 960, 10);
}

TEST_F(UiTextTest, WrapsAndSizesInWindowPixels) {
  engine::TextRequest request = text_.RequestFor(rect_.frame(), 1.0f);
  request.text = "おめでとうございます！あなたは全てのバグを直す事ができました。";
  // The lambda changes a copy, so the request keeps its wrap width for the wrapped version below.
  const engine::TextImage* oneLine = texts().Get([&] {
    auto r = request;
    r.wrapWidth = 0;
    return r;
  }());
  ASSERT_NE(oneLine, nullptr);
  const engine::TextImage* wrapped = texts().Get(request);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_LE(wrapped->width, 800);
  // The one-line image is read after another Get, so the test relies on cached images staying
  // valid while entries are added.
  EXPECT_GE(wrapped->height, 2 * oneLine->height);
  request.wrapWidth = 0;
  // The tag asks for 96, twice the label's 48, so the line should be near twice as tall. The check
  // asks for more than 1.5 times, which leaves room for how the font rounds.
  request.text = "<size=96>大</size>小";
  const engine::TextImage* tagged = texts().Get(request);
  request.text = "大小";
  const engine::TextImage* plain = texts().Get(request);
  EXPECT_GT(tagged->height, plain->height * 3 / 2) << "the line is as tall as its largest size";
  // Scale shrinks the composed image itself: at 0.5 it comes out about half as tall, within two
  // pixels.
  request.scale = 0.5f;
  const engine::TextImage* half = texts().Get(request);
  EXPECT_NEAR(half->height, plain->height / 2, 2) << "drawn at the window's resolution";
}

TEST_F(UiTextTest, PrewarmedGlyphsAreRasterisedWhenAskedAndNotAgainWhenDrawn) {
  engine::GlyphCache& glyphs = texts().glyphs(engine::FontStyle::Regular);
  world_.renderer().PrewarmText("残バグ : 3", 48.0f);
  world_.renderer().PrewarmText("残バグ : 3", 48.0f);
  EXPECT_EQ(glyphs.rasterised(), 0u) << "asking only queues the text";
  EXPECT_EQ(world_.renderer().pendingTextWarmups(), 1u) << "the same text is queued once";
  // The budget of 50 ms is ample for one text, and the result is the number of texts processed.
  EXPECT_EQ(world_.renderer().RunTextWarmups(std::chrono::milliseconds(50)), 1);
  const std::size_t warmed = glyphs.rasterised();
  // The string has six distinct characters: three Japanese ones, the colon, the digit and a space
  // that occurs twice.
  EXPECT_GE(warmed, 6u);
  world_.Draw();
  // The label draws the same string at the same size of 48, so all its glyphs must already be
  // there.
  EXPECT_EQ(glyphs.rasterised(), warmed);
}

TEST_F(UiTextTest, AnEmptyBudgetStillWarmsOneTextAFrame) {
  for (const char* text : {"あ", "い", "う"}) world_.renderer().PrewarmText(text, 40.0f);
  // Even a budget of zero handles one text, so the queue always moves on: of three, two remain.
  EXPECT_EQ(world_.renderer().RunTextWarmups(std::chrono::steady_clock::duration::zero()), 1);
  EXPECT_EQ(world_.renderer().pendingTextWarmups(), 2u);
}

TEST(UiTextFontTest, MissingFontIsReportedAndDrawsNothing) {
  // Set up before the renderer, so that a message logged while it is being built would be captured
  // too.
  engine::LogCapture log;
  engine::WindowOptions options;
  options.headless = true;
  auto window = engine::Window::Create(options);
  engine::RendererOptions rendererOptions;
  rendererOptions.fonts.regular = "/nonexistent/font.ttc";
  engine::Renderer renderer(*window, rendererOptions);
  engine::TextRequest request;
  request.text = "テスト";
  EXPECT_EQ(renderer.texts().Get(request), nullptr);
  // Asking again fails in the same way, but the missing path is logged once, not for each request.
  EXPECT_EQ(renderer.texts().Get(request), nullptr);
  EXPECT_EQ(log.Count("/nonexistent/font.ttc"), 1u);
}

}  // namespace
