/*
 * Checks how named actions combine the keys and pad buttons bound to them. Key and button changes
 * enter through Inject calls or SDL events and are latched as down, held and up until EndOfFrame
 * clears the edges. An action merges its controls into one virtual button, so its edges depend on
 * the state of all of them. Each test builds its own Input, which has no actions until they are
 * bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "SdlEvents.h"
#include "engine/core/Log.h"
#include "engine/input/DefaultBindings.h"
#include "engine/input/Input.h"

using engine::GamepadButton;
using engine::Input;
using engine::InputControl;
using engine::Key;

namespace {

// Each default control is checked against this whole list, so a binding that also fires a second
// action is caught.
const std::vector<std::string> kActions = {"A", "B", "Pause", "Item"};

// Sends the change down the path that fits the variant's type; std::get throws if a control is
// ever neither a key nor a gamepad button.
void Press(Input& input, const InputControl& control, bool down) {
  if (const Key* key = std::get_if<Key>(&control)) {
    input.InjectKey(*key, down);
  } else {
    input.InjectGamepadButton(std::get<GamepadButton>(control), down);
  }
}

}  // namespace

TEST(ActionTest, DefaultBindingsReachExactlyTheirAction) {
  const std::vector<std::pair<InputControl, std::string>> cases = {
      {Key::Z, "A"},           {Key::X, "B"},           {Key::Escape, "Pause"},          {Key::Q, "Item"},
      {GamepadButton::A, "A"}, {GamepadButton::B, "B"}, {GamepadButton::Start, "Pause"}, {GamepadButton::Y, "Item"},
  };
  for (const auto& [control, action] : cases) {
    // A fresh Input for each case, so a control held in one cannot leak into the next.
    Input input;
    engine::BindDefaultActions(input);
    Press(input, control, true);
    for (const std::string& other : kActions) {
      EXPECT_EQ(input.GetActionDown(other), other == action) << action << " vs " << other;
      EXPECT_EQ(input.GetAction(other), other == action) << action << " vs " << other;
    }
    // Ending the frame clears the down edge but leaves the control held.
    input.EndOfFrame();
    EXPECT_FALSE(input.GetActionDown(action));
    EXPECT_TRUE(input.GetAction(action));
    Press(input, control, false);
    // The press was in an earlier frame, so the release ends the held state at once.
    EXPECT_TRUE(input.GetActionUp(action));
    EXPECT_FALSE(input.GetAction(action));
  }
}

TEST(ActionTest, AnActionWithTwoControlsLatchesLikeOneButton) {
  Input input;
  engine::BindDefaultActions(input);
  input.InjectKey(Key::Z, true);
  input.EndOfFrame();
  // The pad joins while Z holds the action, so there is no new down edge; in the same way, only
  // the last control to let go gives the up edge.
  input.HandleEvent(input_test::ControllerButton(2, SDL_CONTROLLER_BUTTON_A, true));
  EXPECT_FALSE(input.GetActionDown("A")) << "already held by Z";
  input.InjectKey(Key::Z, false);
  EXPECT_FALSE(input.GetActionUp("A")) << "still held by the pad";
  EXPECT_TRUE(input.GetAction("A"));
  input.EndOfFrame();
  input.HandleEvent(input_test::ControllerButton(2, SDL_CONTROLLER_BUTTON_A, false));
  EXPECT_TRUE(input.GetActionUp("A"));
  EXPECT_FALSE(input.GetAction("A"));
}

TEST(ActionTest, APressAndReleaseInsideOneFrameIsAPress) {
  Input input;
  input.BindAction("Jump", Key::Space);
  input.InjectKey(Key::Space, true);
  input.InjectKey(Key::Space, false);
  EXPECT_TRUE(input.GetActionDown("Jump"));
  EXPECT_TRUE(input.GetActionUp("Jump"));
  // A press made in this frame keeps the action reading as held until EndOfFrame, even though the
  // key is already up. Code that polls only GetAction therefore still sees a quick tap.
  EXPECT_TRUE(input.GetAction("Jump"));
  input.EndOfFrame();
  EXPECT_FALSE(input.GetActionDown("Jump") || input.GetAction("Jump") || input.GetActionUp("Jump"));
}

TEST(ActionTest, BindingsAreTheGamesNotTheEngines) {
  engine::LogCapture log;
  Input input;
  input.InjectKey(Key::Z, true);
  EXPECT_FALSE(input.GetActionDown("A")) << "nothing is bound until the game binds it";
  EXPECT_FALSE(input.GetAction("A"));
  // Two lookups of the same unbound name produce one log line.
  EXPECT_EQ(log.Count("no action named \"A\""), 1u);
}

TEST(ActionTest, PadButtonsFromEventsAreSeenOverEveryPad) {
  Input input;
  input.HandleEvent(input_test::ControllerButton(1, SDL_CONTROLLER_BUTTON_START, true));
  EXPECT_TRUE(input.GetButtonDown(GamepadButton::Start));
  input.EndOfFrame();
  // Pad 3 presses before pad 1 lets go, so the button stays held across pads throughout.
  input.HandleEvent(input_test::ControllerButton(3, SDL_CONTROLLER_BUTTON_START, true));
  input.HandleEvent(input_test::ControllerButton(1, SDL_CONTROLLER_BUTTON_START, false));
  EXPECT_TRUE(input.GetButton(GamepadButton::Start));
  // A button with no engine counterpart must leave the held Start untouched.
  input.HandleEvent(input_test::ControllerButton(1, SDL_CONTROLLER_BUTTON_PADDLE1, true));  // not one of ours
  input.EndOfFrame();
  EXPECT_TRUE(input.GetButton(GamepadButton::Start));
  EXPECT_FALSE(input.GetButtonDown(GamepadButton::Start));
}
