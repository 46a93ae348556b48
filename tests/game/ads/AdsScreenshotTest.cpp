#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "AdsScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"

namespace {

using App::scripts::Ads::AdNetworkKind;
using State = App::scripts::Ads::AdsManager::State;

constexpr std::uint32_t kAdsInk = 0xFF1B1A26u;
constexpr std::uint32_t kAdsSand = 0xFFD9B27Cu;
constexpr std::uint32_t kAdsPaper = 0xFFF4F0E4u;

class AdsLookTest : public ::testing::TestWithParam<int> {
 protected:
  // A canvas rectangle (y up) in the capture's pixels (y down).
  struct PixelBox {
    int x0, y0, x1, y1;
  };
  static PixelBox PixelsOf(AdsScreen& ads, const std::string& name) {
    const engine::Rect r = engine::RectTransform::FrameOf(*ads.screen.scene().FindObject(name)).rect;
    const float s = static_cast<float>(GetParam()) / 1920.0f;
    return {static_cast<int>(r.x * s), static_cast<int>((1080.0f - r.y - r.h) * s), static_cast<int>((r.x + r.w) * s),
            static_cast<int>((1080.0f - r.y) * s)};
  }
  static int Count(const engine::CapturedFrame& frame, const PixelBox& b, std::uint32_t colour) {
    int count = 0;
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) count += frame.At(x, y) == colour ? 1 : 0;
    }
    return count;
  }
  std::string Name(const char* what) const {
    return std::string("ads-") + what + "-" + std::to_string(GetParam()) + ".png";
  }
};

using ads_test::AdsScreen;

// The wheel turns on a plate over the dimmed game, its caption beneath it.
TEST_P(AdsLookTest, TheLoadingIndicatorShowsAWheelAndItsCaptionOnAPlate) {
  AdsScreen ads(AdNetworkKind::NeverLoads, GetParam());
  ads.Request("hint");
  ads.Seconds(1.0f);
  const engine::CapturedFrame frame = ads.screen.Capture(Name("loading"));
  ASSERT_EQ(frame.width, GetParam());
  EXPECT_NE(frame.At(2, 2), 0xFF000000u) << "the backdrop dims the screen";
  EXPECT_GT(Count(frame, PixelsOf(ads, "LoadingWheel"), kAdsInk), 20) << "the wheel's outline";
  EXPECT_GT(Count(frame, PixelsOf(ads, "LoadingText"), kAdsPaper), 50) << "the caption";
  const PixelBox wheel = PixelsOf(ads, "LoadingWheel");
  const PixelBox text = PixelsOf(ads, "LoadingText");
  EXPECT_LT(wheel.y1, text.y0 + 1) << "the wheel above its caption";
}

// The test card fills the screen and says what it is.
TEST_P(AdsLookTest, TheTestAdFillsTheScreenAndSaysItIsATest) {
  AdsScreen ads(AdNetworkKind::Fill, GetParam());
  ads.Request("hint");
  ads.Seconds(3.0f);
  ASSERT_EQ(ads.State(), State::Showing);
  const engine::CapturedFrame frame = ads.screen.Capture(Name("test-card"));
  for (const auto& [x, y] : {std::pair{2, frame.height - 3}, std::pair{frame.width - 3, frame.height / 2}}) {
    EXPECT_EQ(frame.At(x, y), kAdsSand) << "sand to the edges at " << x << "," << y;
  }
  EXPECT_GT(Count(frame, PixelsOf(ads, "TestAdTitle"), kAdsInk), 500) << "テスト広告 in large ink";
  EXPECT_GT(Count(frame, PixelsOf(ads, "TestAdBody"), kAdsInk), 200);
  EXPECT_GT(Count(frame, PixelsOf(ads, "TestAdCloseButtonLabel"), kAdsPaper), 50) << "とじる on its button";
}

// After the game's movie: the question names the board game on four lines,
// both answers plain.
TEST_P(AdsLookTest, ThePromotionQuestionFitsItsFourLinesInTheDialog) {
  AdsScreen ads(AdNetworkKind::None, GetParam());
  ads.Request("hint");
  ads.screen.Step(5);
  ASSERT_EQ(ads.State(), State::ResourceDialog);
  const engine::CapturedFrame frame = ads.screen.Capture(Name("promotion"));
  const PixelBox message = PixelsOf(ads, "DialogMessageText");
  int lines = 0;
  bool inLine = false;
  for (int y = message.y0; y < message.y1; ++y) {
    bool ink = false;
    for (int x = message.x0; x < message.x1 && !ink; ++x) ink = frame.At(x, y) == kAdsPaper;
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(Count(frame, {message.x0, message.y0, message.x1, message.y0 + 2}, kAdsPaper), 0)
      << "nothing cut at the top";
}

// An ad that never comes up leaves the game dimmed under one button out.
TEST_P(AdsLookTest, TheWayOutOfAnAdThatNeverComesUpIsOneLabelledButtonUnderItsNote) {
  AdsScreen ads(AdNetworkKind::NeverOpens, GetParam());
  ads.Request("hint");
  ads.Seconds(3.0f);
  ASSERT_EQ(ads.State(), State::Showing);
  const engine::CapturedFrame frame = ads.screen.Capture(Name("recovery"));
  const PixelBox button = PixelsOf(ads, "MovieRecoveryButton");
  const PixelBox note = PixelsOf(ads, "MovieRecoveryText");
  EXPECT_GT(Count(frame, PixelsOf(ads, "MovieRecoveryButtonLabel"), kAdsInk), 50) << "the label inside its button";
  EXPECT_GT(Count(frame, note, kAdsPaper), 50) << "the note in paper";
  EXPECT_LT(note.y1, button.y0 + 1) << "the note above the button";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AdsLookTest, ::testing::Values(1280, 1920),
                         [](const auto& test) { return std::to_string(test.param); });

}  // namespace
