/*
 * Runs whole frames through the runtime to check the order of work: input is gathered, the UI
 * reacts to it, components update, and then the frame is drawn. The fixture registers the input
 * and rendering participants, and the tests advance time only by StepFrame. Injected input,
 * requested captures and queued texts all wait until a frame is stepped, so each test looks at
 * results after the step that should deliver them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"

namespace {

// The frame loop as the runtime wires it: input and rendering participants
// around the scene's Update.
class RenderParticipantTest : public ::testing::Test {
 protected:
  // Input is registered first so that the rendering participant finds this frame's pointers when
  // it dispatches clicks.
  RenderParticipantTest() {
    world_.runtime().AddParticipant(input_);
    world_.runtime().AddParticipant(participant_);
  }
  // input_ and participant_ are destroyed before world_, which is declared first. Removing them
  // here keeps the runtime from holding on to participants that are gone.
  ~RenderParticipantTest() override {
    world_.runtime().RemoveParticipant(participant_);
    world_.runtime().RemoveParticipant(input_);
  }

  render_test::RenderWorld world_;
  engine::Input input_;
  engine::ServiceScope<engine::Input> inputScope_{input_};
  engine::RenderParticipant participant_{world_.window(), world_.renderer()};
  testing_support::TempDir dir_;
};

// Records in Update whether the button's click came before it in the frame.
class ClickWatcher : public engine::Component {
 public:
  explicit ClickWatcher(const int& clicks) : clicks_(clicks) {}
  void Update() override { seen = clicks_; }
  int seen = 0;

 private:
  // A reference to the test's own counter, so Update reads the live value. The counter has to
  // outlive the last stepped frame.
  const int& clicks_;
};

TEST_F(RenderParticipantTest, PointersFromInputClickButtonsBeforeUpdate) {
  auto& canvas = world_.scene().CreateObject("Canvas");
  canvas.AddComponent<engine::UiCanvas>();
  auto& object = world_.scene().CreateObject("Button", &canvas);
  object.AddComponent<engine::RectTransform>().setSizeDelta({200.0f, 100.0f});  // centred
  object.AddComponent<engine::UiImage>();
  int clicks = 0;
  object.AddComponent<engine::Button>().onClick().AddListener([&] { ++clicks; });
  auto& watcher = world_.scene().CreateObject("Watcher").AddComponent<ClickWatcher>(clicks);

  input_.InjectMouseButton(true, {960.0f, 540.0f});
  world_.runtime().StepFrame();
  // The button covers x 860 to 1060 and y 490 to 590, so the release has moved but is still inside
  // and completes the click.
  input_.InjectMouseButton(false, {970.0f, 530.0f});
  world_.runtime().StepFrame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(watcher.seen, 1) << "the click is seen by Update in the same frame";
  // Press and release arrive within a single frame, away from the button, and must not add a
  // click.
  input_.InjectMouseButton(true, {100.0f, 100.0f});
  input_.InjectMouseButton(false, {100.0f, 100.0f});
  world_.runtime().StepFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(RenderParticipantTest, RequestedCapturesAreTakenFromTheFrameBeingDrawn) {
  const std::string path = dir_.str() + "/image.png";
  int calls = 0;
  bool written = false;
  participant_.RequestCapture(path, [&](bool ok) {
    ++calls;
    written = ok;
  });
  // A request only queues the capture; the file and the callback come with the next frame.
  EXPECT_FALSE(std::filesystem::exists(path));
  world_.runtime().StepFrame();
  EXPECT_TRUE(written);
  EXPECT_TRUE(std::filesystem::exists(path));
  world_.runtime().StepFrame();
  // The request is used up by the first frame, so a second frame does not call back again.
  EXPECT_EQ(calls, 1);
  // written is still true from the first capture, so it can turn false only if this callback runs
  // and reports failure.
  participant_.RequestCapture("/proc/not-writable/image.png", [&](bool ok) { written = ok; });
  world_.runtime().StepFrame();
  EXPECT_FALSE(written) << "a failed capture is reported as such";
}

}  // namespace

namespace {

// Preparing glyphs takes time, so it is put off until a frame has been shown. PrewarmText itself
// rasterises nothing, the first step leaves the queue alone and the second one works it off.
TEST_F(RenderParticipantTest, QueuedTextsAreWarmedOnlyAfterTheFirstFrameIsPresented) {
  engine::GlyphCache& glyphs = world_.renderer().texts().glyphs(engine::FontStyle::Regular);
  world_.renderer().PrewarmText("はなしかける", 40.0f);
  EXPECT_EQ(glyphs.rasterised(), 0u);
  world_.runtime().StepFrame(1.0f / 60.0f);
  EXPECT_EQ(world_.renderer().pendingTextWarmups(), 1u) << "the first frame only gets the game on screen";
  world_.runtime().StepFrame(1.0f / 60.0f);
  EXPECT_EQ(world_.renderer().pendingTextWarmups(), 0u);
  // The text has six different characters. The test asks for at least that many rather than an
  // exact count.
  EXPECT_GE(glyphs.rasterised(), 6u);
}

}  // namespace
