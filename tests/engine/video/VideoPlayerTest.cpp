/*
 * Plays the shipped movie, and files that cannot be played, through VideoPlayer and checks which
 * picture it is on, when it reports its end and what it shows. Time is passed in by hand with
 * Advance, or pictures are stepped singly with StepForward, so frame() can be predicted exactly
 * while decoding runs at its own speed. Tests of the pixels must therefore wait for the decoder,
 * while those of frame() need not. VideoEnds counts the end notifications, and the bad-file cases
 * write their bytes to a temporary directory first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::VideoPlayer;

constexpr float kGameFrame = engine::FrameClock::kStep;

// The movie the game ships: 32 s of 320x180 at 30 pictures a second.
constexpr std::int64_t kShippedFrames = 960;

std::vector<char> ShippedBytes() {
  std::ifstream in(TINKERLIGHT_MOVIE_FILE, std::ios::binary);
  // Reads the file to its end byte by byte; istreambuf_iterator skips no whitespace, which would
  // damage binary data.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts the end notifications of a player.
struct VideoEnds {
  int count = 0;
  void Watch(VideoPlayer& player) {
    // The callback holds a pointer to this object, so it must stay alive and in place while the
    // player can still reach an end.
    player.setLoopPointReached([this] { ++count; });
  }
};

TEST(VideoPlayerTest, OpensTheShippedMovieWithItsSizeRateAndFrameCount) {
  const VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  ASSERT_TRUE(player.isLoaded());
  EXPECT_EQ(player.width(), 320);
  EXPECT_EQ(player.height(), 180);
  EXPECT_DOUBLE_EQ(player.framesPerSecond(), 30.0);
  EXPECT_EQ(player.frameCount(), kShippedFrames);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.isPaused());
}

TEST(VideoPlayerTest, TheFrameFollowsTheGameTimeNotTheDecoding) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  player.Play();
  // Two game frames a picture at 30 a second, however fast the worker decodes.
  for (int i = 0; i < 60; ++i) player.Advance(kGameFrame);
  // 60 game frames are one second, so picture 30. The 40 half-length ones below add a third of a
  // second, ten pictures more.
  EXPECT_EQ(player.frame(), 30);
  // Half speed: one picture every four game frames.
  for (int i = 0; i < 40; ++i) player.Advance(kGameFrame / 2.0f);
  EXPECT_EQ(player.frame(), 40);
}

TEST(VideoPlayerTest, SteppingPausesAndMovesOnePictureAResumeGoesOnFromThere) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  player.Play();
  for (int i = 0; i < 10; ++i) player.Advance(kGameFrame);
  ASSERT_EQ(player.frame(), 5);
  // Ten game frames reached picture 5; two steps make 7, and the four game frames after the resume
  // make 9.
  player.StepForward();
  player.StepForward();
  EXPECT_TRUE(player.isPaused());
  EXPECT_EQ(player.frame(), 7);
  for (int i = 0; i < 10; ++i) player.Advance(kGameFrame);
  EXPECT_EQ(player.frame(), 7) << "a paused movie stands still";
  player.Play();
  EXPECT_FALSE(player.isPaused());
  for (int i = 0; i < 4; ++i) player.Advance(kGameFrame);
  EXPECT_EQ(player.frame(), 9);
}

TEST(VideoPlayerTest, StopGoesBackToTheStartAndSteppingAStoppedMovieDoesNothing) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  player.Play();
  for (int i = 0; i < 20; ++i) player.Advance(kGameFrame);
  // Picture 10 is reached by now. Stop drops the picture as well as the position, and the step
  // after it must not turn a stopped movie into a paused one.
  player.Stop();
  EXPECT_EQ(player.frame(), 0);
  EXPECT_TRUE(player.picture().empty());
  player.StepForward();
  EXPECT_EQ(player.frame(), 0);
  EXPECT_FALSE(player.isPaused());
}

TEST(VideoPlayerTest, ALoopingMovieReportsEachPassOfItsEndAndGoesRound) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  VideoEnds ends;
  ends.Watch(player);
  player.setLooping(true);
  player.Play();
  // Starting at picture 0, 959 steps reach the last picture without passing the end. The next one
  // wraps to 0 and reports it, and a full round of 960 reports it once more.
  for (std::int64_t i = 0; i < kShippedFrames - 1; ++i) player.StepForward();
  EXPECT_EQ(ends.count, 0);
  EXPECT_EQ(player.frame(), kShippedFrames - 1);
  player.StepForward();
  EXPECT_EQ(ends.count, 1);
  EXPECT_EQ(player.frame(), 0);
  EXPECT_TRUE(player.isPaused()) << "still running after the first pass";
  for (std::int64_t i = 0; i < kShippedFrames; ++i) player.StepForward();
  EXPECT_EQ(ends.count, 2);
}

TEST(VideoPlayerTest, AMovieThatDoesNotLoopStopsAtItsEndAndReportsItOnce) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  VideoEnds ends;
  ends.Watch(player);
  // The clip ends after 1920 game frames and the loop runs 1950, so the 30 extra ones would show a
  // second report. Unlike Stop, reaching the end leaves the last picture as the current one.
  player.Play();
  // 32 s and a little more of game frames.
  for (int i = 0; i < 32 * 60 + 30; ++i) player.Advance(kGameFrame);
  EXPECT_EQ(ends.count, 1);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.frame(), kShippedFrames - 1);
}

TEST(VideoPlayerTest, AnEndHandlerThatStopsThePlayerEndsTheSteps) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  VideoEnds ends;
  player.setLooping(true);
  player.setLoopPointReached([&] {
    ++ends.count;
    player.Stop();
  });
  player.Play();
  // Forty seconds in one step: more than the whole clip at once.
  player.Advance(40.0f);
  EXPECT_EQ(ends.count, 1);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.frame(), 0);
}

TEST(VideoPlayerTest, APlayedFrameShowsTheMoviesOwnPixels) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  player.Play();
  // Into the first shot, past its fade from black: the village in the morning.
  for (int i = 0; i < 3 * 60; ++i) player.Advance(kGameFrame);
  // Advance moves the position without waiting for the decoder, so without this the picture shown
  // could still be an earlier one than 90.
  player.WaitForCurrentPicture();
  ASSERT_EQ(player.shownIndex(), 90);
  const std::vector<std::uint32_t>& pixels = player.picture();
  ASSERT_EQ(pixels.size(), 320u * 180u);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; }))
      << "every pixel is opaque";
  const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 20u) << "a picture, not a plain fill";
  // Mostly grass: the green channel leads in most pixels.
  const auto green = std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) {
    // Green is in bits 8 to 15 and has to exceed both other channels; a tie, as in grey, does not
    // count.
    return ((p >> 8) & 0xFFu) > ((p >> 16) & 0xFFu) && ((p >> 8) & 0xFFu) > (p & 0xFFu);
  });
  // The bar is a third of the 57600 pixels: more than 19200 must be green.
  EXPECT_GT(green, static_cast<long>(pixels.size() / 3));
}

TEST(VideoPlayerTest, PicturesShownNeverRunAheadOfTheFrame) {
  VideoPlayer player(TINKERLIGHT_MOVIE_FILE);
  player.Play();
  for (int i = 0; i < 120; ++i) {
    player.Advance(kGameFrame);
    // There is no wait here on purpose: the shown picture may lag behind while the decoder works,
    // but it may not be ahead.
    EXPECT_LE(player.shownIndex(), player.frame());
  }
}

// A file the player cannot use: it says so in the log, and playing it ends at once.
struct BadMovieCase {
  const char* name;
  // Null means that no file is written at all, which differs from Empty, where a file of zero
  // bytes exists.
  std::vector<char> (*bytes)();
  const char* logged;
};

class VideoPlayerBadFileTest : public ::testing::TestWithParam<BadMovieCase> {};

TEST_P(VideoPlayerBadFileTest, EndsAtOnceWithALogLine) {
  const testing_support::TempDir dir;
  const auto file = dir.path() / "movie.webm";
  if (GetParam().bytes != nullptr) WriteBytes(file, GetParam().bytes());
  // Must exist before the player, since opening the movie in the constructor is what writes the
  // first log lines.
  engine::LogCapture log;
  VideoPlayer player(file.string());
  EXPECT_FALSE(player.isLoaded());
  EXPECT_EQ(player.frameCount(), 0);
  EXPECT_TRUE(log.Contains("[Video] cannot open the movie")) << GetParam().name;
  EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
  VideoEnds ends;
  ends.Watch(player);
  // Looping is on to show that a movie without pictures still ends once, instead of going round
  // and reporting again.
  player.setLooping(true);
  player.Play();
  EXPECT_TRUE(log.Contains("cannot play; it ends at once"));
  player.Advance(kGameFrame);
  EXPECT_EQ(ends.count, 1);
  for (int i = 0; i < 10; ++i) player.Advance(kGameFrame);
  EXPECT_EQ(ends.count, 1) << "its end is reported once a play";
}

std::vector<char> HalfOfTheShippedMovie() {
  std::vector<char> bytes = ShippedBytes();
  bytes.resize(bytes.size() / 2);
  return bytes;
}

std::vector<char> Garbage() {
  std::vector<char> bytes(64 * 1024);
  // A fixed seed gives the same bytes in each run. The unsigned state wraps at 32 bits by
  // definition, and the top byte is taken because the low bits of such a generator repeat quickly.
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

std::vector<char> Empty() { return {}; }

INSTANTIATE_TEST_SUITE_P(Files, VideoPlayerBadFileTest,
                         ::testing::Values(BadMovieCase{"missing", nullptr, "No such file"},
                                           BadMovieCase{"cut in half", HalfOfTheShippedMovie, "it is cut short"},
                                           BadMovieCase{"garbage", Garbage, "Invalid data found"},
                                           BadMovieCase{"empty", Empty, "Invalid data found"}),
                         [](const ::testing::TestParamInfo<BadMovieCase>& badCase) {
                           std::string name = badCase.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
