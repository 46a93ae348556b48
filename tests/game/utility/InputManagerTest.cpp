#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "game/utility/InputManager.h"

using Assets::Brindle::Input::InputManager;

namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  std::vector<bool> Frames(int count) {
    std::vector<bool> out;
    for (int i = 0; i < count; ++i) {
      out.push_back(InputManager::IsTouch());
      input_.EndOfFrame();
    }
    return out;
  }

  engine::Input input_;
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

}  // namespace
