/*
 * Plays a text script against the console and its on-screen keyboard and checks both the lines
 * shown and the lines handed over. The fixture builds the windows, opens the console with a
 * callback that collects each entered line, and gives the runner the UI commands. Play then parses
 * a script and steps the screen until the runner finishes or fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/script/ScriptRunner.h"
#include "engine/render/RenderMetrics.h"
#include "game/scene/UiScriptCommands.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/hud/LeftMenuBuilder.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace {

using App::scripts::UI::UIManager;

// The console as the game opens it at 1280x720, played by a script the way a
// player plays it: the on-screen keys clicked with the mouse (press-ui), then
// the device keyboard.
class ConsoleScriptTest : public ::testing::Test {
 protected:
  ConsoleScriptTest() {
    engine::Scene& scene = screen.scene();
    {
      engine::Scene::ConstructionBatch batch(scene);
      auto& registry = scene.CreateObject("UIManager").AddComponent<UIManager>();
      engine::GameObject& hud = App::scripts::UI::UiKit::MakeCanvas(scene, "Hud", App::scripts::UI::UiStyle::kOrderHud);
      registry.SetLeftMenu(App::scripts::UI::BuildLeftMenu(hud, screen.skin()));
      console = &App::scripts::UI::BuildConsoleWindow(scene, screen.skin());
      registry.SetConsoleWindow(*console);
      registry.SetKeyboardWindow(App::scripts::UI::BuildKeyboardWindow(scene, screen.skin()));
    }
    // One frame passes between building the windows and opening the console.
    screen.Step();
    console->Open([this](const std::string& line) { entered.push_back(line); }, [] {});
    // Script positions count y from the top and canvas positions from the bottom, so y is flipped
    // before the window conversion: a y of 0 becomes kCanvasHeight.
    runner.SetCanvasToWindow([this](engine::Vec2 shot) {
      return screen.window().CanvasToWindow({shot.x, engine::kCanvasHeight - shot.y});
    });
    App::scripts::System::RegisterUiScriptCommands(runner.commands());
  }

  bool Play(const std::string& text) {
    EXPECT_TRUE(runner.Parse(text, "console.script")) << (runner.errors().empty() ? "" : runner.errors().front());
    screen.runtime().AddParticipantFirst(runner);
    // The limit of 400 frames keeps a script that never ends from hanging the test; Play then
    // returns false because the runner is not finished.
    for (int frame = 0; frame < 400 && !runner.finished() && !runner.failed(); ++frame) screen.Step();
    screen.runtime().RemoveParticipant(runner);
    return runner.finished() && !runner.failed();
  }

  // Must stay above the runner, whose initializer takes this screen's input; members are built in
  // the order they are declared.
  ui_test::UiScreen screen{1280, 720};
  engine::ScriptRunner runner{screen.input()};
  App::scripts::UI::ConsoleWindowUI* console = nullptr;
  std::vector<std::string> entered;
};

TEST_F(ConsoleScriptTest, OnScreenKeysByMouseThenTheDeviceKeyboardTypeWhatTheConsoleRulesSay) {
  EXPECT_TRUE(
      Play("expect-window KeyboardWindow open\n"
           "# The blank after the verb comes by itself.\n"
           "press-ui D\npress-ui E\npress-ui L\npress-ui R\n"
           "expect-text ConsoleLine0 >>DEL R\n"
           "# Backspace takes the letter, then the blank with the verb's last letter.\n"
           "press-ui KeyboardBsButton\npress-ui KeyboardBsButton\n"
           "expect-text ConsoleLine0 >>DE\n"
           "press-ui L\n"
           "type ROCK\n"
           "expect-text ConsoleLine0 >>DEL ROCK\n"
           "press-ui KeyboardEnterButton\n"
           "expect-text ConsoleLine1 >>\n"
           "# Twelve characters at most: the prompt, the verb, the blank and six letters.\n"
           "type ADDKOVAXYZW\n"
           "expect-text ConsoleLine1 >>ADD KOVAXY\n"
           "tap Backspace\ntap Backspace\n"
           "tap Return\n"
           "# An empty line is passed on as it is.\n"
           "tap Return\n"))
      << runner.failureMessage();
  // The lines arrive without the >> prompt. Of ADDKOVAXYZW the limit keeps ADD KOVAXY (2 + 3 + 1 +
  // 6 = 12 characters), and two backspaces leave ADD KOVA. The last Return adds the empty string.
  EXPECT_EQ(entered, (std::vector<std::string>{"DEL ROCK", "ADD KOVA", ""}));
}

}  // namespace
