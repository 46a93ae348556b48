/*
 * Runs one set of fade cases against two managers, one driving a full-screen image and one driving
 * two bars, then checks where the two differ. Rig supplies the builder, type name and images of a
 * manager, and FadeTest builds that manager in a fresh runtime and reads its images back as one
 * optional colour. A case starts a fade by calling the manager, looks at the entry state, then
 * steps fixed frames, because time advances in these tests through StepFrame alone. End frames
 * come from FramesToReach, which adds frame times in float like the timers, so the last frame
 * before an end can be told from the end itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/effects/EffectPrefabs.h"
#include "game/effects/FadeManager.h"
#include "game/effects/MovieFadeManager.h"

namespace {

using App::scripts::System::FadeManager;
using App::scripts::System::MovieFadeManager;
using effects_test::FramesToReach;
using effects_test::kFrame;
using effects_test::StepFrames;

constexpr engine::Color kBlack = engine::Color::Black();
constexpr engine::Color kWhite = engine::Color::White();

// Dereferences the component without a check, so the image's object must carry a RectTransform.
const engine::RectTransform& RectTransformOf(const engine::UiImage& image) {
  return *image.gameObject().GetComponent<engine::RectTransform>();
}

// Left undefined on purpose for the compiler's sake: a manager without a specialization fails to
// build instead of running with a wrong prefab.
template <class Manager>
struct Rig;

template <>
struct Rig<FadeManager> {
  static constexpr const char* kTypeName = "App.scripts.System.FadeManager";
  static void Build(engine::GameObject& object) { App::scripts::Effect::BuildFadeManager(object); }
  // One image in a list, so Shown can treat both managers alike.
  static std::vector<engine::UiImage*> Overlay(const FadeManager& manager) { return {manager.Image()}; }
};

template <>
struct Rig<MovieFadeManager> {
  static constexpr const char* kTypeName = "App.scripts.System.MovieFadeManager";
  static void Build(engine::GameObject& object) { App::scripts::Effect::BuildMovieFadeManager(object); }
  static std::vector<engine::UiImage*> Overlay(const MovieFadeManager& manager) {
    // The top bar comes first and is therefore the one Shown compares the other with and reports.
    return {manager.ImageUp(), manager.ImageDown()};
  }
};

// The screen overlay and the letterbox bars run the same fade; every case
// here holds for both.
template <class Manager>
class FadeTest : public ::testing::Test {
 protected:
  using State = typename Manager::State;

  // Reads runtime_ while initialising manager_, which works because runtime_ is declared first.
  // The manager belongs to an object in that runtime's scene, so the reference is good for as long
  // as the scene keeps the object.
  FadeTest() : manager_(*runtime_.scene().Instantiate(Rig<Manager>::Build, "Fade").template GetComponent<Manager>()) {}

  // What the overlay shows: nullopt while hidden. All of its images agree.
  std::optional<engine::Color> Shown() const {
    // The checks are EXPECT, since an ASSERT cannot be used in a function that returns a value. A
    // mismatch between the images is recorded and the first image's colour is still returned.
    const std::vector<engine::UiImage*> images = Rig<Manager>::Overlay(manager_);
    for (const engine::UiImage* image : images) {
      EXPECT_EQ(image->enabled(), images.front()->enabled());
      EXPECT_EQ(image->color(), images.front()->color());
    }
    if (!images.front()->enabled()) return std::nullopt;
    return images.front()->color();
  }
  // On a hidden overlay this records a failure and returns -1, which lies outside the range of a
  // fade, so the caller's own comparison does not pass by accident.
  float ShownAlpha() const {
    const auto color = Shown();
    EXPECT_TRUE(color.has_value()) << "the overlay is hidden";
    return color ? color->a : -1.0f;
  }

  // Must stay above manager_, because members are initialised in the order they are declared.
  engine::CoreRuntime runtime_;
  Manager& manager_;
};

using Managers = ::testing::Types<FadeManager, MovieFadeManager>;
// Instantiates the typed cases below once per manager type.
TYPED_TEST_SUITE(FadeTest, Managers);

TYPED_TEST(FadeTest, StartsHiddenAndIsTheScenesSingleton) {
  EXPECT_EQ(this->manager_.CurrentState(), TestFixture::State::None);
  EXPECT_FALSE(this->Shown().has_value());
  EXPECT_EQ(this->manager_.GetColor(), kBlack);
  // The static accessor must give back the very instance the fixture built, not merely one of the
  // same type.
  EXPECT_EQ(TypeParam::I(), &this->manager_);
}

// With a step of one sixtieth of a second, frame 15 of this half-second fade has an alpha of
// 15/60/0.5 = 0.5. The ramp heads for 1 and ignores the colour's own 0.5, so on the last step the
// alpha drops back to 0.5.
TYPED_TEST(FadeTest, FadeInRisesLinearlyToTheColourWhateverItsAlphaThenHoldsItExactly) {
  using State = typename TestFixture::State;
  const engine::Color halfRed{1.0f, 0.0f, 0.0f, 0.5f};
  // Recording the state at the moment of the call checks two things in one comparison: how often
  // the callback ran and that the state had already changed.
  std::vector<State> seenAtEnd;
  this->manager_.FadeIn(
      0.5f, [&] { seenAtEnd.push_back(this->manager_.CurrentState()); }, halfRed);
  EXPECT_EQ(this->manager_.CurrentState(), State::FadeIn);
  const int end = FramesToReach(0.5f);
  // Stops one frame short of the end, so that the final step can be checked by itself below.
  for (int frame = 1; frame < end; ++frame) {
    this->runtime_.StepFrame(kFrame);
    const auto shown = this->Shown();
    // Ends the test here if the overlay is hidden, as the next lines dereference the optional.
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->a, static_cast<float>(frame) * kFrame / 0.5f, 1e-4f) << "frame " << frame;
    EXPECT_EQ(shown->r, 1.0f);
  }
  EXPECT_GT(this->ShownAlpha(), 0.9f) << "the fade rises past the colour's own alpha";
  EXPECT_TRUE(seenAtEnd.empty());
  this->runtime_.StepFrame(kFrame);
  EXPECT_EQ(seenAtEnd, std::vector<State>{State::Screen}) << "called once, after the state changed";
  EXPECT_EQ(this->Shown(), halfRed) << "the held screen takes the colour exactly, alpha included";
  // Half a second more in the held state shows that the callback is not repeated and the colour is
  // not ramped again.
  StepFrames(this->runtime_, 30);
  EXPECT_EQ(seenAtEnd.size(), 1u);
  EXPECT_EQ(this->Shown(), halfRed);
}

// Starts a fade from black as it starts, as the game scene's flow does on its first frame.
template <class Manager>
class FadesFromBlackAtOnce : public engine::Component {
 public:
  // Goes through the static accessor, so a manager must already exist when this component starts.
  // The fixture has built one by then.
  void Start() override { Manager::I()->FadeOut(0.5f, {}, kBlack); }
};

// A fade asked for during a frame shows its start in that frame (a scene's first
// frame is then fully black) and moves on from the next.
TYPED_TEST(FadeTest, AFadeAskedForDuringAFrameShowsItsStartInThatFrame) {
  // Starts run before the frame's updates, the manager's among them.
  this->runtime_.scene().CreateObject("Flow").template AddComponent<FadesFromBlackAtOnce<TypeParam>>();
  // The fade is requested and the manager updated within this one step, yet the alpha must still
  // be exactly 1: the frame of the request does not count towards the fade.
  this->runtime_.StepFrame(kFrame);
  EXPECT_EQ(this->ShownAlpha(), 1.0f);
  this->runtime_.StepFrame(kFrame);
  // The second frame is the first that counts, which gives 1 - (1/60)/0.5, about 0.967.
  EXPECT_NEAR(this->ShownAlpha(), 1.0f - kFrame / 0.5f, 1e-4f);
}

TYPED_TEST(FadeTest, FadeOutAfterAFadeInUncoversAndHidesTheOverlay) {
  using State = typename TestFixture::State;
  this->manager_.FadeIn(0.25f, {}, kWhite);
  StepFrames(this->runtime_, FramesToReach(0.25f));
  // The rest of the case depends on starting from a fully covered screen, so it stops here
  // otherwise.
  ASSERT_EQ(this->manager_.CurrentState(), State::Screen);

  std::vector<State> seenAtEnd;
  this->manager_.FadeOut(
      0.5f, [&] { seenAtEnd.push_back(this->manager_.CurrentState()); }, kWhite);
  // Checked before any step: changing from the held screen to the fade-out causes no jump in
  // opacity.
  EXPECT_EQ(this->ShownAlpha(), 1.0f);
  const int end = FramesToReach(0.5f);
  for (int frame = 1; frame < end; ++frame) {
    this->runtime_.StepFrame(kFrame);
    EXPECT_NEAR(this->ShownAlpha(), 1.0f - static_cast<float>(frame) * kFrame / 0.5f, 1e-4f) << "frame " << frame;
  }
  this->runtime_.StepFrame(kFrame);
  EXPECT_EQ(seenAtEnd, std::vector<State>{State::None});
  // The end of a fade-out disables the images rather than leaving them drawn with zero alpha,
  // which is why Shown is empty here.
  EXPECT_FALSE(this->Shown().has_value());
}

TYPED_TEST(FadeTest, ANewFadeRestartsFromItsEntryAndDropsTheEarlierCallback) {
  using State = typename TestFixture::State;
  int first = 0;
  int second = 0;
  this->manager_.FadeIn(
      1.0f, [&] { ++first; }, kBlack);
  // Forty steps bring the one-second fade to about 0.67, far enough from zero for the restart to
  // show up clearly in the next alpha.
  StepFrames(this->runtime_, 40);
  this->manager_.FadeIn(
      0.5f, [&] { ++second; }, kBlack);
  this->runtime_.StepFrame(kFrame);
  EXPECT_NEAR(this->ShownAlpha(), kFrame / 0.5f, 1e-4f) << "the ratio starts again from zero";
  // With the 41 frames before, this goes past the first fade's full second as well as the second's
  // half. A first callback that had survived would have had time to run.
  StepFrames(this->runtime_, 60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(this->manager_.CurrentState(), State::Screen);

  int fadeIn = 0;
  this->manager_.FadeIn(
      0.5f, [&] { ++fadeIn; }, kBlack);
  // Five steps are far short of half a second, so the fade-in is still running when it is
  // replaced.
  StepFrames(this->runtime_, 5);
  this->manager_.FadeOut(0.5f, {}, kBlack);
  StepFrames(this->runtime_, 60);
  EXPECT_EQ(fadeIn, 0) << "a fade-out also replaces a running fade-in";
  EXPECT_EQ(this->manager_.CurrentState(), State::None);
}

// The name labels failures in the trace, and the flag picks which of the two calls is made.
struct ZeroCase {
  const char* name;
  bool fadeIn;
};

TYPED_TEST(FadeTest, ZeroDurationEndsOnTheFirstStepShowingOnlyTheFinalLook) {
  using State = typename TestFixture::State;
  // Both cases use the same manager, so the order matters: the fade-in leaves the overlay covering
  // the screen, and the fade-out then has something to hide.
  for (const ZeroCase& c : {ZeroCase{"fade-in", true}, ZeroCase{"fade-out", false}}) {
    SCOPED_TRACE(c.name);
    // Captured by reference and local to the loop body, so the callback has to run within this
    // iteration's single step.
    int calls = 0;
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    if (c.fadeIn) {
      this->manager_.FadeIn(
          0.0f, [&] { ++calls; }, grey);
    } else {
      this->manager_.FadeOut(
          0.0f, [&] { ++calls; }, grey);
    }
    EXPECT_EQ(calls, 0) << "nothing is called back from inside the call";
    this->runtime_.StepFrame(kFrame);
    EXPECT_EQ(calls, 1);
    if (c.fadeIn) {
      EXPECT_EQ(this->manager_.CurrentState(), State::Screen);
      EXPECT_EQ(this->Shown(), grey);
    } else {
      EXPECT_EQ(this->manager_.CurrentState(), State::None);
      EXPECT_FALSE(this->Shown().has_value());
    }
    // Reads the image itself, because Shown is empty after the fade-out and would conceal an alpha
    // that is not a number.
    const engine::Color left = Rig<TypeParam>::Overlay(this->manager_).front()->color();
    EXPECT_TRUE(std::isfinite(left.a)) << "no division by zero reaches the overlay";
  }
}

TYPED_TEST(FadeTest, ACallbackMayStartTheNextFadeWhoseFirstStepRunsOnTheNextFrame) {
  using State = typename TestFixture::State;
  int cleared = 0;
  // The inner FadeOut is called while the fade-in is still finishing its last step, so the manager
  // must accept a new fade from inside its own callback.
  this->manager_.FadeIn(
      0.2f,
      [&] {
        this->manager_.FadeOut(
            0.2f, [&] { ++cleared; }, kBlack);
      },
      kBlack);
  StepFrames(this->runtime_, FramesToReach(0.2f));
  EXPECT_EQ(this->manager_.CurrentState(), State::FadeOut);
  // The callback's fade has been entered but not advanced. The next frame is its first, giving 1 -
  // (1/60)/0.2, about 0.917.
  EXPECT_EQ(this->ShownAlpha(), 1.0f) << "fully covered on the frame the fade-in ended";
  this->runtime_.StepFrame(kFrame);
  EXPECT_NEAR(this->ShownAlpha(), 1.0f - kFrame / 0.2f, 1e-4f);
  // One frame of the fade-out has already run, hence the subtraction.
  StepFrames(this->runtime_, FramesToReach(0.2f) - 1);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(this->manager_.CurrentState(), State::None);
}

// A flash of one second is a half-second fade-in followed by a half-second fade-out. The caller's
// callback belongs to the second half, so it sees None and never Screen.
TYPED_TEST(FadeTest, FlashIsOpaqueAtItsMidpointAndClearAtItsEnd) {
  using State = typename TestFixture::State;
  std::vector<State> seenAtEnd;
  this->manager_.Flash(
      1.0f, [&] { seenAtEnd.push_back(this->manager_.CurrentState()); }, kWhite);
  const int half = FramesToReach(0.5f);
  StepFrames(this->runtime_, half);
  EXPECT_EQ(this->manager_.CurrentState(), State::FadeOut);
  EXPECT_EQ(this->Shown(), kWhite) << "opaque at the midpoint";
  // Stops on the last frame before the end, where the overlay must still be faintly visible and
  // the callback not yet made.
  StepFrames(this->runtime_, half - 1);
  EXPECT_TRUE(seenAtEnd.empty());
  EXPECT_GT(this->ShownAlpha(), 0.0f);
  this->runtime_.StepFrame(kFrame);
  EXPECT_EQ(seenAtEnd, std::vector<State>{State::None});
  EXPECT_FALSE(this->Shown().has_value());
  StepFrames(this->runtime_, 60);
  EXPECT_EQ(seenAtEnd.size(), 1u);
}

TYPED_TEST(FadeTest, SetColorTakesEffectAtTheNextStep) {
  this->manager_.FadeIn(1.0f, {}, kBlack);
  this->runtime_.StepFrame(kFrame);
  // Changes blue from 0 to 1 during a running fade. Blue is compared rather than the whole colour
  // because the alpha is moving at the same time.
  this->manager_.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
  ASSERT_TRUE(this->Shown().has_value());
  EXPECT_EQ(this->Shown()->b, 0.0f) << "stored only";
  this->runtime_.StepFrame(kFrame);
  EXPECT_EQ(this->Shown()->b, 1.0f);
}

TYPED_TEST(FadeTest, LogsItsStatesUnderItsOwnName) {
  // Capturing starts after the fixture built its own manager, so a second one is instantiated to
  // have its setup line logged during the capture.
  engine::LogCapture log;
  auto* manager = this->runtime_.scene().Instantiate(Rig<TypeParam>::Build, "Other").template GetComponent<TypeParam>();
  manager->FadeIn(0.1f, {}, kBlack);
  const std::string name = Rig<TypeParam>::kTypeName;
  EXPECT_TRUE(log.Contains("[StateMachine][Setup][" + name + "][_ -> None]"));
  EXPECT_TRUE(log.Contains("[StateMachine][Change][" + name + "][None -> FadeIn]"));
}

// What only the screen overlay does.
class FadeManagerTest : public FadeTest<FadeManager> {};

// The requested alpha of 0.3 is replaced by 1 at entry, even though the overlay was hidden before
// the call. The bars behave differently at this point, as their own case shows.
TEST_F(FadeManagerTest, FadeOutFromNothingShowsTheFullColourAtOnce) {
  manager_.FadeOut(0.5f, {}, {0.2f, 0.4f, 0.6f, 0.3f});
  EXPECT_EQ(Shown(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f})) << "before any step, in the frame of the call";
  runtime_.StepFrame(kFrame);
  EXPECT_NEAR(ShownAlpha(), 1.0f - kFrame / 0.5f, 1e-4f);
}

TEST_F(FadeManagerTest, TheOverlayFillsTheCanvasAboveTheBars) {
  const engine::Rect rect = RectTransformOf(*manager_.Image()).canvasRect();
  EXPECT_EQ(rect, (engine::Rect{0.0f, 0.0f, 1920.0f, 1080.0f}));
  // Compares the two sorting orders, so that a full fade also covers the letterbox.
  EXPECT_GT(App::scripts::Effect::kFadeSortingOrder, App::scripts::Effect::kMovieBarsSortingOrder);
}

// Covers both managers. On an active object the check runs inside AddComponent, so the exception
// comes straight out of that call.
TEST(FadeManagerSetupTest, AMissingOverlayIsAProgrammingError) {
  engine::CoreRuntime runtime;
  EXPECT_THROW(runtime.scene().CreateObject("Fade").AddComponent<FadeManager>(), std::logic_error);
  auto& bars = runtime.scene().CreateObject("Bars");
  auto& up = bars.AddComponent<engine::UiImage>();
  // Switching the object off first holds back the manager's setup, which leaves time for
  // SetImages. Activation then runs the check and must reject a pair in which one bar is null.
  bars.SetActive(false);
  auto& movie = bars.AddComponent<MovieFadeManager>();
  movie.SetImages(&up, nullptr);
  EXPECT_THROW(bars.SetActive(true), std::logic_error);
}

// What only the letterbox bars do.
class MovieFadeManagerTest : public FadeTest<MovieFadeManager> {};

// Thirty of sixty steps leave the bars at 0.5. Calling FadeOut does not touch that, but its first
// step sets the alpha from its own ratio, so it goes up to about 0.967 before falling.
TEST_F(MovieFadeManagerTest, BarsFadeOutFromWhateverOpacityTheyShowUntilTheFirstStep) {
  manager_.FadeIn(1.0f, {}, kBlack);
  StepFrames(runtime_, 30);
  ASSERT_NEAR(ShownAlpha(), 0.5f, 1e-4f);
  manager_.FadeOut(0.5f, {}, kBlack);
  EXPECT_NEAR(ShownAlpha(), 0.5f, 1e-4f) << "the bars keep their opacity at the fade-out's entry";
  runtime_.StepFrame(kFrame);
  EXPECT_NEAR(ShownAlpha(), 1.0f - kFrame / 0.5f, 1e-4f) << "then jump to the fade-out's own ratio";
}

// Canvas y grows upwards from the bottom edge, so the lower bar starts at 0 and the upper one at
// the canvas height minus its own.
TEST_F(MovieFadeManagerTest, BarsSpanTheTopAndBottomEdgesOfTheCanvas) {
  const engine::Rect up = RectTransformOf(*manager_.ImageUp()).canvasRect();
  const engine::Rect down = RectTransformOf(*manager_.ImageDown()).canvasRect();
  const float h = App::scripts::Effect::kMovieBarHeight;
  EXPECT_EQ(up, (engine::Rect{0.0f, 1080.0f - h, 1920.0f, h}));
  EXPECT_EQ(down, (engine::Rect{0.0f, 0.0f, 1920.0f, h}));
  EXPECT_FALSE(manager_.ImageUp()->raycastTarget()) << "the bars let pointers through";
}

TEST_F(MovieFadeManagerTest, TheLetterboxOfAScriptedCameraMoveTakesHalfASecondEachWay) {
  manager_.FadeIn(0.5f, {}, kBlack);
  StepFrames(runtime_, 15);
  EXPECT_NEAR(ShownAlpha(), 0.5f, 1e-4f);
  // Fifteen frames have been used for the midpoint check, so just the remainder is stepped.
  StepFrames(runtime_, FramesToReach(0.5f) - 15);
  EXPECT_EQ(manager_.CurrentState(), State::Screen);
  EXPECT_EQ(Shown(), kBlack);
  manager_.FadeOut(0.5f, {}, kBlack);
  StepFrames(runtime_, FramesToReach(0.5f));
  EXPECT_EQ(manager_.CurrentState(), State::None);
  EXPECT_FALSE(Shown().has_value());
}

}  // namespace
