/*
 * Feeds keys, mouse buttons and raw SDL finger events into an engine Input and checks on which
 * frames InputManager::IsTouch reports a tap. The injected events change input_, the static query
 * reads it through the service scope, and EndOfFrame then closes the frame, so a press is seen
 * once and a hold is not.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "game/utility/InputManager.h"

using Assets::Brindle::Input::InputManager;

namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  // Asks before it ends the frame. In the other order, a press injected just before the call would
  // already be a frame old and would not be reported.
  std::vector<bool> Frames(int count) {
    std::vector<bool> out;
    for (int i = 0; i < count; ++i) {
      out.push_back(InputManager::IsTouch());
      input_.EndOfFrame();
    }
    return out;
  }

  engine::Input input_;
  // Declared after input_, so the registration is withdrawn before the object it refers to is
  // destroyed.
  engine::ServiceScope<engine::Input> scope_{input_};
};

TEST_F(InputManagerTest, SpaceCountsOnlyOnTheFrameItGoesDown) {
  input_.InjectKey(engine::Key::Space, true);
  EXPECT_EQ(Frames(2), (std::vector<bool>{true, false}));
  input_.InjectKey(engine::Key::Return, true);
  EXPECT_EQ(Frames(1), std::vector<bool>{false}) << "only Space confirms";
}

TEST_F(InputManagerTest, APointerCountsOnlyOnTheFrameItGoesDown) {
  EXPECT_EQ(Frames(1), std::vector<bool>{false});
  input_.InjectMouseButton(true, {10, 10});
  EXPECT_EQ(Frames(2), (std::vector<bool>{true, false})) << "a held touch is no new tap";
  input_.InjectMouseButton(false, {10, 10});
  EXPECT_EQ(Frames(1), std::vector<bool>{false});
  input_.InjectMouseButton(true, {12, 10});
  EXPECT_EQ(Frames(1), std::vector<bool>{true});
}

// A finger as SDL reports it from a touch screen.
SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.5f;
  return event;
}

TEST_F(InputManagerTest, OnlyTheFirstFingerOnTheScreenTaps) {
  const struct {
    const char* frame;
    std::vector<SDL_Event> events;
    bool touch;
  } frames[] = {
      {"nothing touches the screen; the mouse only moved", {}, false},
      {"a finger goes down", {Finger(SDL_FINGERDOWN, 11)}, true},
      {"it is held on its second frame", {}, false},
      {"a second finger goes down while the first is held", {Finger(SDL_FINGERDOWN, 12)}, false},
      {"the first lifts; the second is still held", {Finger(SDL_FINGERUP, 11)}, false},
      {"the second lifts", {Finger(SDL_FINGERUP, 12)}, false},
      {"a new finger goes down and lifts in the same frame",
       {Finger(SDL_FINGERDOWN, 13), Finger(SDL_FINGERUP, 13)},
       true},
  };
  input_.InjectMouseMove({100, 100});
  // The rows share one input_ and depend on their order: finger 12 stays down from row four to row
  // six, and only its lift lets finger 13 count as a first finger again.
  for (const auto& frame : frames) {
    for (const SDL_Event& event : frame.events) input_.HandleEvent(event);
    EXPECT_EQ(Frames(1), std::vector<bool>{frame.touch}) << frame.frame;
  }
}

}  // namespace
