/*
 * Checks how MovieManager plays a movie: its speed when held, its end callback, and its effect on
 * the screen, the time scale and input ownership. The fixture builds a movie screen on a headless
 * UiScreen; a test starts the movie, advances game frames with Step, then reads the state, the
 * player's frame and the callback count. One derived fixture repeats the hold tests for each input
 * device, another uses a path with no movie behind it. The step counts rest on 960 pictures at 30
 * a second lasting 32 s, or 1920 game frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "engine/video/VideoPlayer.h"
#include "game/effects/MovieManager.h"
#include "game/ui/movie/MovieScreen.h"

namespace {

using App::scripts::System::MovieManager;

// The movie the build makes: 960 pictures, its midpoint at 480.
constexpr std::int64_t kMovieFrames = 960;

// A small window: every step is drawn, and these tests step through the whole movie.
constexpr int kMovieScreenWidth = 320;
constexpr int kMovieScreenHeight = 180;

// A movie screen as the game builds it, on a headless screen with input.
class MovieManagerTest : public ::testing::Test {
 protected:
  explicit MovieManagerTest(const std::filesystem::path& file = TINKERLIGHT_MOVIE_FILE)
      : screen_(kMovieScreenWidth, kMovieScreenHeight),
        movie_(App::scripts::UI::BuildMovieScreen(screen_.scene(), file)) {
    screen_.Step();
  }

  engine::VideoPlayer& player() { return *movie_.VideoPlayer(); }
  std::int64_t frame() { return player().frame(); }
  bool screenShown() const { return movie_.Screen()->activeInHierarchy(); }
  void Play() {
    movie_.Play([this] { ++ends_; });
  }

  // Declared before movie_ because members are initialised in this order and movie_ is built from
  // screen_'s scene.
  ui_test::UiScreen screen_;
  MovieManager& movie_;
  // Counts the ends of movies started through Play(), not of those a test starts with its own
  // callback.
  int ends_ = 0;
};

// Every way of holding the movie: the screen (the primary pointer), Left Shift, a gamepad's A.
struct MovieHold {
  const char* name;
  std::function<void(engine::Input&, bool)> hold;
};

// The names become test name suffixes, where googletest accepts letters, digits and underscores
// and wants no repeats.
const MovieHold kMovieHolds[] = {
    {"pointer",
     [](engine::Input& input, bool down) {
       input.InjectMouseButton(down, {160.0f, 90.0f});
     }},
    {"left_shift", [](engine::Input& input, bool down) { input.InjectKey(engine::Key::LeftShift, down); }},
    {"gamepad_a", [](engine::Input& input, bool down) { input.InjectGamepadButton(engine::GamepadButton::A, down); }},
};

// MovieManagerTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MovieManagerHoldTest : public MovieManagerTest, public ::testing::WithParamInterface<MovieHold> {
 protected:
  void Hold(bool down) { GetParam().hold(screen_.input(), down); }
};

TEST_P(MovieManagerHoldTest, HoldingFromTheStartRunsThreeFramesAFrameUntilTheMidpointThenEight) {
  Play();
  Hold(true);
  std::vector<std::int64_t> steps;
  std::int64_t before = frame();
  // The cap of 1000 keeps a movie that fails to end from looping forever; the expected run takes
  // 220 steps.
  while (movie_.CurrentState() == MovieManager::State::Playing && steps.size() < 1000) {
    screen_.Step();
    // The step that ends the movie is left out, as the simulation below also stops before it.
    if (movie_.CurrentState() != MovieManager::State::Playing) break;
    steps.push_back(frame() - before);
    before = frame();
  }
  // What the rule gives: 3 a frame, 8 (3 and 5 more) once the 3 have passed the midpoint, 480;
  // the frame that reaches the end ends the movie.
  std::vector<std::int64_t> simulated;
  // Worked through: 160 steps of 3 reach 480, where 480 + 3 passes the midpoint, then 59 steps of
  // 8 reach 952. 952 + 8 = 960 is the end, so that step is not listed.
  for (std::int64_t at = 0;;) {
    std::int64_t step = 3;
    if (at + 3 > kMovieFrames / 2) step = 8;
    if (at + step >= kMovieFrames) break;
    simulated.push_back(step);
    at += step;
  }
  EXPECT_EQ(steps, simulated);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::None);
  Hold(false);
}

TEST_P(MovieManagerHoldTest, LettingGoPlaysOnAtNormalSpeedFromTheFrameReached) {
  Play();
  Hold(true);
  screen_.Step(30);
  EXPECT_EQ(frame(), 90);
  Hold(false);
  screen_.Step();
  EXPECT_FALSE(player().isPaused());
  // 30 pictures a second against 60 game frames.
  screen_.Step(59);
  // The one released step above and these 59 make 60 game frames, one second, so 90 + 30 = 120.
  EXPECT_EQ(frame(), 120);
  EXPECT_EQ(ends_, 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, MovieManagerHoldTest, ::testing::ValuesIn(kMovieHolds),
                         [](const ::testing::TestParamInfo<MovieHold>& hold) { return std::string(hold.param.name); });

TEST_F(MovieManagerTest, PlaysHiddenUntilAskedAndShowsItsScreenWhilePlaying) {
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::None);
  EXPECT_FALSE(screenShown());
  Play();
  screen_.Step();
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::Playing);
  EXPECT_TRUE(screenShown());
  EXPECT_TRUE(movie_.VideoImage()->gameObject().activeInHierarchy());
  EXPECT_TRUE(movie_.Text()->gameObject().activeInHierarchy());
  EXPECT_FALSE(movie_.Text()->text().empty());
}

TEST_F(MovieManagerTest, WatchedToTheEndItCallsBackOnceAndHides) {
  Play();
  // 32 s of game frames, and more: the player loops, the movie does not.
  screen_.Step(32 * 60 + 120);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::None);
  EXPECT_FALSE(screenShown());
  EXPECT_FALSE(player().isPlaying());
}

TEST_F(MovieManagerTest, PlayWhilePlayingRestartsAndOnlyTheNewCallbackIsCalled) {
  int firstEnds = 0;
  movie_.Play([&] { ++firstEnds; });
  screen_.Step(100);
  // Half a picture a game frame: 100 frames give 50.
  ASSERT_EQ(frame(), 50);
  Play();
  EXPECT_EQ(frame(), 0) << "leaving Playing stops the player, entering it starts it again";
  screen_.Step(32 * 60 + 10);
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(ends_, 1);
}

TEST_F(MovieManagerTest, AnEndCallbackThatPlaysAgainKeepsTheMoviePlaying) {
  int replays = 0;
  movie_.Play([&] {
    ++replays;
    Play();
  });
  // Held for both runs: at 3 and then 8 pictures a frame a run ends in its 220th step, so 230
  // steps cover the first end and 460 cover both.
  screen_.input().InjectKey(engine::Key::LeftShift, true);
  screen_.Step(230);
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::Playing);
  screen_.Step(230);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::None);
}

TEST_F(MovieManagerTest, TheTimeScaleIsOneWhileItPlaysAndAfter) {
  engine::Time::setTimeScale(3.0f);
  Play();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // Raised again during play, to show that the end of the movie also leaves the scale at 1.
  engine::Time::setTimeScale(3.0f);
  screen_.Step(32 * 60 + 10);
  ASSERT_EQ(movie_.CurrentState(), MovieManager::State::None);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MovieManagerTest, WhileItPlaysTheKeysAndThePointerAreTheMoviesAlone) {
  // Asked with nullptr, the answer is true before and after the movie and false during it, when
  // the movie's own screen is the owner.
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(nullptr));
  Play();
  screen_.Step();
  EXPECT_FALSE(engine::InputOwner::KeysBelongTo(nullptr)) << "the flow beneath reads no key";
  EXPECT_FALSE(engine::InputOwner::PointerBelongsTo(nullptr));
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(movie_.Screen()));
  screen_.Step(32 * 60 + 10);
  EXPECT_TRUE(engine::InputOwner::KeysBelongTo(nullptr));
}

class MovieManagerMissingFileTest : public MovieManagerTest {
 protected:
  MovieManagerMissingFileTest() : MovieManagerTest("/nonexistent/tinkerlight.webm") {}
};

TEST_F(MovieManagerMissingFileTest, AMissingMovieEndsAtOnceSoTheCallerGoesOn) {
  // Created before Play so that the message logged when the movie fails is captured.
  engine::LogCapture log;
  Play();
  screen_.Step();
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(movie_.CurrentState(), MovieManager::State::None);
  EXPECT_TRUE(log.Contains("[Video] the movie '/nonexistent/tinkerlight.webm' cannot play; it ends at once"));
  screen_.Step(10);
  EXPECT_EQ(ends_, 1);
}

}  // namespace
