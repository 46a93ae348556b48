/*
 * Runs a whole Runtime frame by frame and checks how real time, keys, pauses, captures and quit
 * requests turn into steps. The fixture creates a headless runtime with its preferences in a
 * temporary directory and adds a StepWatcher to the scene, which records what its updates and
 * pause notifications see. A test injects keys or queues SDL events, runs a frame, often of a
 * chosen length, and compares the returned FrameResult with the watcher's record. Input goes in
 * before the frame that is to handle it. The last test opens a window instead of running headless.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "engine/core/Component.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr double kStep = engine::FrameClock::kStep;

// Notes each step's view of the Z key and every pause notification, and keeps
// a count of its pauses in the store, as the play-time stopwatch does.
class StepWatcher : public engine::Component {
 public:
  void Update() override {
    const engine::Input& input = engine::Input::Current();
    zDown.push_back(input.GetKeyDown(engine::Key::Z));
    if (input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::F11)) ++fullscreenKeysSeen;
    deltas.push_back(engine::Time::deltaTime());
  }
  void OnApplicationPause(bool paused) override {
    pauses.push_back(paused);
    if (paused) {
      auto& store = engine::PreferencesStore::Current();
      // A count not stored yet reads as 0, so the first pause stores 1.
      store.SetInt("Pauses", store.GetInt("Pauses") + 1);
    }
  }

  std::vector<bool> zDown;
  int fullscreenKeysSeen = 0;
  std::vector<float> deltas;
  std::vector<bool> pauses;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() {
    engine::RuntimeOptions options;
    options.window.headless = true;
    options.prefsFile = dir.path() / "prefs.sqlite";
    std::string error;
    runtime = engine::Runtime::Create(options, &error);
    EXPECT_NE(runtime, nullptr) << error;
    watcher = &runtime->core().scene().CreateObject("Watcher").AddComponent<StepWatcher>();
  }

  // Opens the file anew instead of asking Current(), so a test sees what was written to disk and
  // not just what the running store holds.
  int StoredPauses() const { return engine::PreferencesStore::Open(dir.path() / "prefs.sqlite")->GetInt("Pauses"); }

  void Send(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  // Declared before the runtime, so it is made first and destroyed last: the runtime, with its
  // preferences file inside, goes before the directory does.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  // Belongs to its object in the scene, so the pointer holds only as long as the runtime and that
  // scene do.
  StepWatcher* watcher = nullptr;
};

TEST_F(RuntimeTest, APressIsSeenByExactlyOneStepHoweverManyStepsAFrameRuns) {
  runtime->RunFrameOf(kStep);  // the watcher starts
  watcher->zDown.clear();

  // Down and up both arrive before a step runs, so the press has to outlast its own release and a
  // frame without steps. The half step is carried over: 0.5 + 1.5 gives two steps, and the first
  // of them sees the press.
  runtime->input().InjectKey(engine::Key::Z, true);
  runtime->input().InjectKey(engine::Key::Z, false);
  EXPECT_EQ(runtime->RunFrameOf(kStep / 2).steps, 0) << "a fast frame runs no step...";
  EXPECT_EQ(runtime->RunFrameOf(kStep * 1.5).steps, 2);
  EXPECT_EQ(watcher->zDown, (std::vector<bool>{true, false})) << "...and its press waits for the next one";

  runtime->input().InjectKey(engine::Key::Z, true);
  EXPECT_EQ(runtime->RunFrameOf(3 * kStep).steps, 3);
  EXPECT_EQ(watcher->zDown, (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(RuntimeTest, AKeyCombinationTheWindowTakesReachesNothingElse) {
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
  };
  for (const Case& c : {Case{"Alt+Enter", SDLK_RETURN, KMOD_LALT}, Case{"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT},
                        Case{"F11", SDLK_F11, KMOD_NONE}}) {
    SCOPED_TRACE(c.name);
    runtime->RunFrameOf(kStep);
    watcher->fullscreenKeysSeen = 0;
    // Down and up get a frame of one step each, so a key passed on to the game would show in the
    // watcher's count.
    for (const bool down : {true, false}) {
      SDL_Event event{};
      event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.keysym.sym = c.key;
      event.key.keysym.scancode = SDL_GetScancodeFromKey(c.key);
      event.key.keysym.mod = c.mod;
      SDL_PushEvent(&event);
      runtime->RunFrameOf(kStep);
    }
    EXPECT_EQ(watcher->fullscreenKeysSeen, 0) << "the game saw the key the window took";
  }
  // Enter with no modifier is the counter-check: its count of 1 shows that the zeros above come
  // from the window taking the keys, not from events failing to arrive.
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.keysym.sym = SDLK_RETURN;
  enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
  SDL_PushEvent(&enter);
  runtime->RunFrameOf(kStep);
  EXPECT_EQ(watcher->fullscreenKeysSeen, 1) << "Enter alone is the game's";
}

TEST_F(RuntimeTest, EveryStepIsOneSixtiethOfASecondTimesTheTimeScale) {
  engine::Time::setTimeScale(0.5f);
  // 0.1 s is six steps. 0.004 s is about a quarter of a step and runs none; carried over, it makes
  // 2.04 steps with 0.03 s, so two run. That gives 8 deltas of 1/60 * 0.5 = 1/120 s: the scale
  // changes what a step reports, not how many steps run.
  runtime->RunFrameOf(0.1);
  runtime->RunFrameOf(0.004);
  runtime->RunFrameOf(0.03);
  ASSERT_EQ(watcher->deltas.size(), 8u);
  for (const float delta : watcher->deltas) EXPECT_FLOAT_EQ(delta, engine::FrameClock::kStep * 0.5f);
}

TEST_F(RuntimeTest, AHeadlessRunDrawsOnlyTheFramesItCaptures) {
  EXPECT_FALSE(runtime->RunFrame().drawn);
  bool written = false;
  runtime->CaptureAfterDrawing(dir.path() / "shot.png", [&](bool ok) { written = ok; });
  const engine::FrameResult captured = runtime->RunFrame();
  EXPECT_TRUE(captured.drawn);
  EXPECT_EQ(captured.steps, 1);
  EXPECT_TRUE(written);
  EXPECT_FALSE(runtime->RunFrame().drawn);
}

TEST_F(RuntimeTest, AStepThatAsksForACaptureIsTheLastOfItsFrame) {
  class Photographer : public engine::Component {
   public:
    explicit Photographer(engine::Runtime& runtime, std::filesystem::path file)
        : runtime_(runtime), file_(std::move(file)) {}
    void Update() override {
      // The third step asks. The frame has time for five but stops here, so the picture shows the
      // state of the step that wanted it.
      if (engine::Time::frameCount() == 3) runtime_.CaptureAfterDrawing(file_);
    }

   private:
    engine::Runtime& runtime_;
    std::filesystem::path file_;
  };
  runtime->core().scene().CreateObject("Photographer").AddComponent<Photographer>(*runtime, dir.path() / "3.png");
  EXPECT_EQ(runtime->RunFrameOf(5 * kStep).steps, 3);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "3.png"));
}

TEST_F(RuntimeTest, LosingTheForegroundPausesTheGameAndSavesItsProgress) {
  runtime->RunFrame();
  Send(SDL_APP_WILLENTERBACKGROUND);
  runtime->RunFrame();
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true}));
  // The save has to come after the notification, because the count expected on disk is raised by
  // the watcher while it is being notified.
  EXPECT_EQ(StoredPauses(), 1) << "the pause reached the disk";
  Send(SDL_APP_DIDENTERFOREGROUND);
  runtime->RunFrame();
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
}

TEST_F(RuntimeTest, FinishingPausesTheSceneOnceAndSavesItsProgress) {
  runtime->RunFrame();
  runtime->Finish();
  runtime->Finish();
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true}));
  EXPECT_EQ(StoredPauses(), 1);
}

TEST_F(RuntimeTest, FinishingWhilePausedDoesNotPauseAgain) {
  Send(SDL_APP_WILLENTERBACKGROUND);
  runtime->RunFrame();
  runtime->Finish();
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true})) << "the time in the background is not counted";
}

struct QuitCase {
  const char* what;
  void (*ask)(engine::Runtime&);
};

class RuntimeQuitTest : public RuntimeTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(RuntimeQuitTest, AQuitEndsTheFrameSteps) {
  // Asked before the frame begins: three steps of time are due, yet none runs.
  GetParam().ask(*runtime);
  const engine::FrameResult frame = runtime->RunFrameOf(3 * kStep);
  EXPECT_TRUE(runtime->quitRequested());
  EXPECT_EQ(frame.steps, 0);
}

// SIGTERM and SIGINT would by default end the test process, so those two cases need the runtime's
// handlers in place once the fixture has created it. raise() returns after the handler has run, so
// the request is known before the frame.
INSTANTIATE_TEST_SUITE_P(Ways, RuntimeQuitTest,
                         ::testing::Values(QuitCase{"SceneAsks", [](engine::Runtime&) { engine::Application::Quit(); }},
                                           QuitCase{"WindowClosed",
                                                    [](engine::Runtime&) {
                                                      SDL_Event event{};
                                                      event.type = SDL_QUIT;
                                                      SDL_PushEvent(&event);
                                                    }},
                                           QuitCase{"Terminated", [](engine::Runtime&) { std::raise(SIGTERM); }},
                                           QuitCase{"Interrupted", [](engine::Runtime&) { std::raise(SIGINT); }}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace

namespace {

// The sound card and the pads are slow to start and the first frame needs
// neither: a window opens them once that frame is on screen.
TEST(RuntimeStartTest, AWindowOpensTheSoundCardAndThePadsAfterItsFirstFrame) {
  testing_support::TempDir dir;
  engine::RuntimeOptions options;
  options.window.width = 640;
  options.window.height = 360;
  options.prefsFile = dir.path() / "prefs.sqlite";
  std::string error;
  auto runtime = engine::Runtime::Create(options, &error);
  ASSERT_NE(runtime, nullptr) << error;
  EXPECT_EQ(runtime->audio().output(), engine::AudioOutput::Silent);
  // SDL_WasInit returns those of the asked subsystems that are running, so 0 means the pads are
  // not open yet.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  EXPECT_TRUE(runtime->RunFrame().drawn);
  EXPECT_EQ(runtime->audio().output(), engine::AudioOutput::Silent) << "not before the first frame is shown";
  // The devices open after the first RunFrame has returned and before the second one does, hence
  // one more frame before the check.
  runtime->RunFrame();
  EXPECT_EQ(runtime->audio().output(), engine::AudioOutput::Device) << "the test driver always opens";
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

}  // namespace
