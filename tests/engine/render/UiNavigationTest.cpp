/*
 * Works a window's buttons by pad, keys and stick and checks which button is highlighted and which
 * ones were pressed. Each helper injects a press and a release with a step after each, and the
 * button listeners append their names to a shared list. The fixture runs no step itself, so a
 * test's first step is the frame in which the window comes up. A press in that frame brings out
 * the highlight on the first button but neither moves it nor clicks, and several tests use this to
 * get a known start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"

namespace {

using engine::GamepadButton;
using engine::Key;

// A window of four buttons in two rows (TopLeft, TopRight, BottomLeft,
// BottomRight) over a canvas with one button that is no window (a HUD).
class UiNavigationTest : public ::testing::Test {
 protected:
  // The HUD canvas has no navigation group, and that is what keeps its button out of the
  // highlight's reach.
  UiNavigationTest() {
    world_.runtime().AddParticipant(participant_);
    world_.runtime().AddParticipant(input_);
    engine::Scene& scene = world_.scene();
    engine::GameObject& hud = scene.CreateObject("Hud");
    hud.AddComponent<engine::UiCanvas>().setSortingOrder(0);
    AddButton(hud, "HudButton", {100.0f, 100.0f});
    window_ = &scene.CreateObject("Window");
    window_->AddComponent<engine::UiCanvas>().setSortingOrder(10);
    group_ = &window_->AddComponent<engine::UiNavigationGroup>();
    AddButton(*window_, "TopLeft", {700.0f, 700.0f});
    AddButton(*window_, "TopRight", {1200.0f, 700.0f});
    AddButton(*window_, "BottomLeft", {700.0f, 300.0f});
    AddButton(*window_, "BottomRight", {1200.0f, 300.0f});
  }
  // The participants go before world_ does, so the runtime has to let go of them first.
  ~UiNavigationTest() override {
    world_.runtime().RemoveParticipant(input_);
    world_.runtime().RemoveParticipant(participant_);
  }

  // Positions count from the canvas's lower left corner. The image gives the button a graphic, and
  // the name is captured by value since the parameter does not live until the click.
  void AddButton(engine::GameObject& parent, const std::string& name, engine::Vec2 centre) {
    engine::GameObject& object = world_.scene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setAnchoredPosition(centre);
    rect.setSizeDelta({200.0f, 100.0f});
    object.AddComponent<engine::UiImage>().setColor({0.2f, 0.2f, 0.6f, 1.0f});
    object.AddComponent<engine::Button>().onClick().AddListener([this, name] { clicked_.push_back(name); });
  }

  void Step() { world_.runtime().StepFrame(1.0f / 60.0f); }
  void Pad(GamepadButton button) {
    input_.InjectGamepadButton(button, true);
    Step();
    input_.InjectGamepadButton(button, false);
    Step();
  }
  void Tap(Key key) {
    input_.InjectKey(key, true);
    Step();
    input_.InjectKey(key, false);
    Step();
  }
  // Reports "none" for a missing focus and also for a focus whose highlight is hidden, as it is
  // before any pad or key has been used.
  std::string Focused() {
    engine::Button* button = world_.renderer().ui().navigation().focused();
    return button != nullptr && world_.renderer().ui().navigation().highlightShown() ? button->gameObject().name()
                                                                                     : "none";
  }

  render_test::RenderWorld world_;
  engine::Input input_;
  engine::ServiceScope<engine::Input> inputScope_{input_};
  engine::RenderParticipant participant_{world_.window(), world_.renderer()};
  engine::GameObject* window_ = nullptr;
  engine::UiNavigationGroup* group_ = nullptr;
  std::vector<std::string> clicked_;
};

// The opening step lets the window come up without input. TopLeft then has the focus unseen, so
// the first DPadRight already moves on to TopRight instead of merely showing the highlight.
TEST_F(UiNavigationTest, APadMovesTheHighlightAndPressesTheButtonUnderIt) {
  Step();
  EXPECT_EQ(Focused(), "none") << "no highlight for a pointer player";
  Pad(GamepadButton::DPadRight);
  EXPECT_EQ(Focused(), "TopRight");
  Pad(GamepadButton::DPadLeft);
  EXPECT_EQ(Focused(), "TopLeft");
  Pad(GamepadButton::DPadRight);
  EXPECT_EQ(Focused(), "TopRight");
  Pad(GamepadButton::DPadDown);
  EXPECT_EQ(Focused(), "BottomRight");
  Pad(GamepadButton::DPadDown);
  EXPECT_EQ(Focused(), "BottomRight") << "nothing further down";
  Pad(GamepadButton::A);
  EXPECT_EQ(clicked_, std::vector<std::string>{"BottomRight"});
}

// Each pass closes the window and reopens it, so every confirm key is tried against a window that
// has just come up.
TEST_F(UiNavigationTest, TheFirstButtonHasTheFocusAsTheWindowComesUp) {
  for (const Key confirm : {Key::Return, Key::Space, Key::Z}) {
    window_->SetActive(false);
    Step();
    window_->SetActive(true);
    // Injected after the window is activated but before the step, so the press and the window
    // arrive in the same frame.
    input_.InjectKey(confirm, true);
    Step();
    input_.InjectKey(confirm, false);
    EXPECT_TRUE(clicked_.empty()) << "the press in the frame the window comes up chooses nothing";
    // Lets the release through; otherwise the key would still count as held when Tap presses it
    // again.
    Step();
    Tap(confirm);
    EXPECT_EQ(clicked_, std::vector<std::string>{"TopLeft"}) << "no arrow key needed first";
    clicked_.clear();
  }
  Pad(GamepadButton::A);
  EXPECT_EQ(clicked_, std::vector<std::string>{"TopLeft"}) << "nor a pad's direction";
}

TEST_F(UiNavigationTest, AHeldDirectionOrALeaningStickMovesOnce) {
  // Falls into the window's first frame, so it only shows the highlight on TopLeft and presses
  // nothing.
  Pad(GamepadButton::A);
  input_.InjectKey(Key::Right, true);
  // Half a second with the key held, at 60 steps a second.
  for (int i = 0; i < 30; ++i) Step();
  input_.InjectKey(Key::Right, false);
  Step();
  EXPECT_EQ(Focused(), "TopRight");
  input_.InjectLeftStick({0.0f, 0.9f});  // pads report down as positive
  for (int i = 0; i < 10; ++i) Step();
  // An empty vector puts the stick back in the middle, ending the lean.
  input_.InjectLeftStick({});
  Step();
  EXPECT_EQ(Focused(), "BottomRight");
}

TEST_F(UiNavigationTest, KeysWorkAWindowUnlessItKeepsTheKeyboardForItself) {
  // The first Down only brings out the highlight on TopLeft, as the window is just coming up; the
  // second one moves it to BottomLeft.
  Tap(Key::Down);
  EXPECT_EQ(Focused(), "TopLeft");
  Tap(Key::Down);
  Tap(Key::Return);
  EXPECT_EQ(clicked_, std::vector<std::string>{"BottomLeft"});

  // From here the group ignores the keyboard: Up and Return neither show a highlight nor add a
  // click, so the list stays at the one entry from before.
  group_->setKeyboard(false);
  Tap(Key::Up);
  Tap(Key::Return);
  EXPECT_EQ(Focused(), "none");
  EXPECT_EQ(clicked_.size(), 1u);
  Pad(GamepadButton::DPadUp);
  EXPECT_EQ(Focused(), "TopLeft") << "the pad still works it";
}

TEST_F(UiNavigationTest, OnlyTheTopmostWindowIsWorkedAndAClosedOneLetsGo) {
  engine::GameObject& dialog = world_.scene().CreateObject("Dialog");
  dialog.AddComponent<engine::UiCanvas>().setSortingOrder(20);
  dialog.AddComponent<engine::UiNavigationGroup>();
  AddButton(dialog, "Yes", {900.0f, 500.0f});
  Pad(GamepadButton::A);
  EXPECT_EQ(Focused(), "Yes");
  // TopLeft lies to the left of "Yes" on the screen, but in the window below, so the highlight has
  // nowhere to go.
  Pad(GamepadButton::DPadLeft);
  EXPECT_EQ(Focused(), "Yes") << "the window below is not reached";
  // Closing the dialog takes effect in the next step, when the focus passes to the window beneath;
  // closing that one as well leaves nothing to focus.
  dialog.SetActive(false);
  Step();
  EXPECT_EQ(Focused(), "TopLeft");
  window_->SetActive(false);
  Step();
  EXPECT_EQ(Focused(), "none") << "a HUD without a window takes no highlight";
}

// The upper window has the higher order and a navigation group, but its only button is inactive
// before the first step. With nothing to press in it, the navigation passes it over and works the
// window below.
TEST_F(UiNavigationTest, AWindowAboveWithNothingToPressLeavesTheOneBelowWorking) {
  engine::GameObject& pause = world_.scene().CreateObject("Pause");
  pause.AddComponent<engine::UiCanvas>().setSortingOrder(30);
  pause.AddComponent<engine::UiNavigationGroup>();
  AddButton(pause, "PausedPage", {900.0f, 500.0f});
  world_.scene().FindObject("PausedPage")->SetActive(false);
  Pad(GamepadButton::A);
  EXPECT_EQ(Focused(), "TopLeft");
}

TEST_F(UiNavigationTest, ThePointerHidesTheHighlightAndTheHighlightIsDrawn) {
  Pad(GamepadButton::A);
  const engine::CapturedFrame shown = world_.Draw();
  // TopLeft spans x 600..800, y 650..750 on the canvas (window y 330..430).
  EXPECT_EQ(shown.At(700, 1080 - 753), 0xFFF4D35Eu) << "the highlight above the button";
  // A press in the window's top left corner, away from the buttons: using the mouse at all is
  // enough to hide the highlight.
  input_.InjectMouseButton(true, {10.0f, 10.0f});
  Step();
  input_.InjectMouseButton(false, {10.0f, 10.0f});
  Step();
  EXPECT_EQ(Focused(), "none");
  const engine::CapturedFrame hidden = world_.Draw();
  // The same pixel as before, 3 units above the button's top edge at y 750, so it belonged to the
  // highlight and not to the button.
  EXPECT_NE(hidden.At(700, 1080 - 753), 0xFFF4D35Eu);
}

}  // namespace
