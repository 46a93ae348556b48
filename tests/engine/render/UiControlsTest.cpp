/*
 * Drives a toggle, a slider and a text field through injected keys and mouse events and checks
 * their values, their notifications and where the navigation highlight stands. Input is injected
 * first and takes effect in the following step, so the helpers pair each press and each release
 * with a step of its own. The controls' listeners write into one shared list of strings, which
 * lets a test check both what was reported and in which order. The last test lays a second window
 * on top to show that the controls stop hearing keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiSlider.h"
#include "engine/render/UiText.h"
#include "engine/render/UiTextField.h"
#include "engine/render/UiToggle.h"

namespace {

using engine::Key;

// A window with, top to bottom, a toggle, a slider from 0 to 10 in whole
// numbers with a plain button left of it, and a text field.
class UiControlsTest : public ::testing::Test {
 protected:
  // Builds the window and its controls from top to bottom; the toggle, being first, holds the
  // focus at the start, so one Down reaches the slider and two reach the field.
  UiControlsTest() {
    world_.runtime().AddParticipant(owner_);
    world_.runtime().AddParticipant(participant_);
    world_.runtime().AddParticipant(input_);
    window_ = &world_.scene().CreateObject("ControlsWindow");
    window_->AddComponent<engine::UiCanvas>().setSortingOrder(10);
    window_->AddComponent<engine::UiOverlay>();
    window_->AddComponent<engine::UiNavigationGroup>();
    toggle_ = &ControlAt("Toggle", {960.0f, 800.0f}).AddComponent<engine::UiToggle>();
    toggle_->onValueChanged().AddListener([this](bool on) { heard_.push_back(on ? "on" : "off"); });
    ControlAt("LeftOfSlider", {400.0f, 600.0f}).AddComponent<engine::Button>();
    slider_ = &ControlAt("Slider", {960.0f, 600.0f}).AddComponent<engine::UiSlider>();
    slider_->SetRange(0.0f, 10.0f);
    slider_->setWholeNumbers(true);
    // The cast loses nothing, because the slider is set to whole numbers.
    slider_->onValueChanged().AddListener([this](float v) { heard_.push_back(std::to_string(static_cast<int>(v))); });
    engine::GameObject& field = ControlAt("Field", {960.0f, 400.0f});
    field_ = &field.AddComponent<engine::UiTextField>();
    engine::GameObject& label = world_.scene().CreateObject("FieldLabel", &field);
    label.AddComponent<engine::RectTransform>().Stretch();
    field_->setLabel(label.AddComponent<engine::UiText>());
    field_->SetTextWithoutNotify("ab");
    field_->onEndEdit().AddListener([this](const std::string& text) { heard_.push_back("commit " + text); });
    // The window comes up during this step, so the first input a test injects falls into a later
    // frame and works the controls at once.
    Step();
  }
  // Takes the participants out of the runtime before they are destroyed, since world_ outlives
  // them.
  ~UiControlsTest() override {
    world_.runtime().RemoveParticipant(input_);
    world_.runtime().RemoveParticipant(participant_);
    world_.runtime().RemoveParticipant(owner_);
  }

  // A 400x100 control; its graphic takes the pointer.
  engine::GameObject& ControlAt(const std::string& name, engine::Vec2 centre) {
    engine::GameObject& object = world_.scene().CreateObject(name, window_);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setAnchoredPosition(centre);
    rect.setSizeDelta({400.0f, 100.0f});
    object.AddComponent<engine::UiImage>().setColor({0.2f, 0.2f, 0.6f, 1.0f});
    return object;
  }

  void Step() { world_.runtime().StepFrame(1.0f / 60.0f); }
  // Costs two steps, one with the key down and one with it up. Without the release, a second tap
  // of the same key would not be a new press.
  void Tap(Key key) {
    input_.InjectKey(key, true);
    Step();
    input_.InjectKey(key, false);
    Step();
  }
  void TapAll(std::initializer_list<Key> keys) {
    for (Key key : keys) Tap(key);
  }
  // Canvas units (y up) to a press and release there.
  void Click(engine::Vec2 canvas) {
    // The pointer is moved before the button goes down, so the press happens at the target. Canvas
    // (960, 800) becomes window (960, 280).
    const engine::Vec2 window{canvas.x, 1080.0f - canvas.y};
    input_.InjectMouseMove(window);
    input_.InjectMouseButton(true, window);
    Step();
    input_.InjectMouseButton(false, window);
    Step();
  }
  // Gives "none" in two cases: nothing is focused, or something is focused while its highlight is
  // hidden. A test that must tell them apart asks the navigation directly.
  std::string Focused() {
    engine::UiNavigation& navigation = world_.renderer().ui().navigation();
    return navigation.focused() != nullptr && navigation.highlightShown() ? navigation.focused()->gameObject().name()
                                                                          : "none";
  }

  render_test::RenderWorld world_;
  engine::Input input_;
  engine::ServiceScope<engine::Input> inputScope_{input_};
  engine::InputOwner owner_;
  engine::RenderParticipant participant_{world_.window(), world_.renderer()};
  engine::GameObject* window_ = nullptr;
  engine::UiToggle* toggle_ = nullptr;
  engine::UiSlider* slider_ = nullptr;
  engine::UiTextField* field_ = nullptr;
  std::vector<std::string> heard_;
};

// The click turns the toggle on, Return turns it off and Space turns it on again, which gives the
// three entries heard. The final silent set adds no fourth.
TEST_F(UiControlsTest, TheToggleFlipsByClickAndByTheConfirmKeys) {
  Click({960.0f, 800.0f});
  EXPECT_TRUE(toggle_->isOn());
  Tap(Key::Return);
  EXPECT_EQ(Focused(), "Toggle");
  EXPECT_FALSE(toggle_->isOn());
  Tap(Key::Space);
  EXPECT_TRUE(toggle_->isOn());
  toggle_->SetIsOnWithoutNotify(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"on", "off", "on"})) << "following a value is not a change";
}

TEST_F(UiControlsTest, TheSliderStepsByArrowsKeepingItsHighlight) {
  Tap(Key::Down);
  ASSERT_EQ(Focused(), "Slider");
  // From 0 the value goes 1, 2, 3 and back to 2.
  TapAll({Key::Right, Key::Right, Key::Right, Key::Left});
  EXPECT_EQ(slider_->value(), 2.0f);
  EXPECT_EQ(Focused(), "Slider") << "Left and Right work the slider, not the highlight";
  // The value goes 1, then 0, and the third press finds it at its end. That press changes nothing
  // and is not reported, so the list ends with a single "0".
  TapAll({Key::Left, Key::Left, Key::Left});
  EXPECT_EQ(slider_->value(), 0.0f) << "it stops at its end";
  EXPECT_EQ(heard_, (std::vector<std::string>{"1", "2", "3", "2", "1", "0"}));
}

TEST_F(UiControlsTest, TheSliderTakesThePointersPlaceOnItsTrack) {
  // The track runs from x 760 to 1160: three quarters along is 7.5, a whole 8.
  Click({1060.0f, 600.0f});
  EXPECT_EQ(slider_->value(), 8.0f);
  // x 760 is the very edge of the control, 960 - 200, and still gives the lowest value.
  Click({760.0f, 600.0f});
  EXPECT_EQ(slider_->value(), 0.0f);
}

TEST_F(UiControlsTest, TheSliderFollowsADrag) {
  // x 860 is a quarter of the way along the track, (860 - 760) / 400 * 10 = 2.5, which rounds up
  // to the whole 3. The press alone sets it, before any movement.
  const engine::Vec2 start{860.0f, 1080.0f - 600.0f};
  input_.InjectMouseMove(start);
  input_.InjectMouseButton(true, start);
  Step();
  EXPECT_EQ(slider_->value(), 3.0f);
  input_.InjectMouseMove({1160.0f, start.y});
  Step();
  EXPECT_EQ(slider_->value(), 10.0f);
  input_.InjectMouseButton(false, {1160.0f, start.y});
  Step();
  // Back at the left end, a slider still following the pointer would drop to 0.
  input_.InjectMouseMove({760.0f, start.y});
  Step();
  EXPECT_EQ(slider_->value(), 10.0f) << "released, it no longer follows the pointer";
}

TEST_F(UiControlsTest, TheTextFieldEditsByKeysAndCommitsOnReturn) {
  TapAll({Key::Down, Key::Down});
  ASSERT_EQ(Focused(), "Field");
  // This Return is spent on starting the edit; only a later one commits.
  Tap(Key::Return);
  ASSERT_TRUE(field_->editing());
  EXPECT_EQ(field_->text(), "ab") << "the Return that starts editing types nothing and commits nothing";
  // "ab" grows to "ab1.5-" and loses the minus, leaving the caret at 5. Three Lefts put it at 2, z
  // and the space move it to 4, Up does nothing, and Right makes it 5.
  TapAll({Key::Num1, Key::Period, Key::Num5, Key::Minus, Key::Backspace, Key::Left, Key::Left, Key::Left, Key::Z,
          Key::Space, Key::Up, Key::Right});
  EXPECT_EQ(field_->text(), "abz 1.5") << "typed 1.5-, the - deleted, then z and a space at the caret";
  EXPECT_EQ(field_->caret(), 5U);
  EXPECT_EQ(Focused(), "none") << "while it edits, the navigation leaves the keys to it";
  // The focus itself stays on the field's button during the edit and only the highlight is hidden,
  // which is why Focused() cannot be used here.
  EXPECT_EQ(world_.renderer().ui().navigation().focused(), field_->gameObject().GetComponent<engine::Button>());
  Tap(Key::Return);
  EXPECT_FALSE(field_->editing());
  EXPECT_EQ(heard_, std::vector<std::string>{"commit abz 1.5"});
  EXPECT_EQ(Focused(), "Field") << "committed, the navigation has the keys again";
}

// The click leaves the caret at the end of "ab", so two Backspaces empty the field before q is
// typed. Escape then restores the text the edit began with.
TEST_F(UiControlsTest, EscapePutsTheTextBackAndAClickStartsEditing) {
  Click({960.0f, 400.0f});
  ASSERT_TRUE(field_->editing());
  TapAll({Key::Backspace, Key::Backspace, Key::Q});
  EXPECT_EQ(field_->text(), "q");
  Tap(Key::Escape);
  EXPECT_FALSE(field_->editing());
  EXPECT_EQ(field_->text(), "ab");
  EXPECT_TRUE(heard_.empty()) << "a cancelled edit commits nothing";
}

TEST_F(UiControlsTest, AWindowAboveTakesTheKeysFromTheControls) {
  Click({960.0f, 400.0f});
  ASSERT_TRUE(field_->editing());
  engine::GameObject& above = world_.scene().CreateObject("ControlsAbove");
  above.AddComponent<engine::UiCanvas>().setSortingOrder(20);
  above.AddComponent<engine::UiOverlay>();
  // The new window takes over the keys only in a step, so one has to pass before the keys are
  // tapped.
  Step();
  TapAll({Key::Q, Key::Num1, Key::Backspace, Key::Return});
  EXPECT_EQ(field_->text(), "ab");
  EXPECT_TRUE(field_->editing());
  // The edit stayed open underneath all along. After the window is destroyed, a step hands the
  // keys back, and "ab1" shows that only the new key arrived: those tapped meanwhile were dropped,
  // not saved up.
  world_.scene().Destroy(above);
  Step();
  Tap(Key::Num1);
  EXPECT_EQ(field_->text(), "ab1") << "the window gone, the field types again";
}

}  // namespace
