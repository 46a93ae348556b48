/*
 * Checks the script commands that press buttons, compare texts and windows, and list the UI. The
 * fixture builds a small scene, and Play parses a script and lets a ScriptRunner carry it out
 * while the screen steps. Mistakes in the writing must show up in Parse, before any command runs;
 * what the scene does not bear out must fail the command itself. The buttons add a word to ran, so
 * a test can tell which clicks arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/script/ScriptRunner.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/UiText.h"
#include "game/scene/UiScriptCommands.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/message/DialogWindowUI.h"

namespace {

using App::scripts::System::RegisterUiScriptCommands;
using App::scripts::UI::ButtonUI;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;

// A small scene at 1280x720: a button with a two-line note on a window
// canvas, and the dialog over it. Scripts are read as the program reads them.
class UiScriptCommandsTest : public ::testing::Test {
 protected:
  // Builds the scene first, then readies the runner. The commands must be registered before a
  // script is parsed, because parsing already checks their arguments. The last step gives the new
  // scene one frame before the first script looks at it.
  UiScriptCommandsTest() {
    engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "WindowCanvas", UiStyle::kOrderWindows);
    engine::GameObject& window = UiKit::MakeStretched(canvas, "NoteWindow");
    behind = &UiKit::MakeButton(window, "NoteButton", {{0.5f, 0.5f}, {}, {300.0f, 120.0f}, {}}, screen.skin(), "OK");
    behind->Setup([this] { ran.emplace_back("note"); });
    UiKit::MakeText(window, "NoteText", {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 120.0f}, {}}, "一行目\n二行目 \\ 終");
    dialog = &App::scripts::UI::BuildDialogWindow(screen.scene(), screen.skin());
    runner.SetCanvasToWindow([this](engine::Vec2 shot) {
      // Script positions count y from the top and the canvas counts it from the bottom, so y is
      // turned over: 0 becomes kCanvasHeight, the upper edge.
      return screen.window().CanvasToWindow({shot.x, engine::kCanvasHeight - shot.y});
    });
    RegisterUiScriptCommands(runner.commands());
    screen.Step();
  }

  // Plays the script to its end; false when a check failed.
  bool Play(const std::string& text) {
    EXPECT_TRUE(runner.Parse(text, "ui.script")) << (runner.errors().empty() ? "" : runner.errors().front());
    // The runner goes ahead of the other participants so that the input it injects is there for
    // them in the same frame.
    screen.runtime().AddParticipantFirst(runner);
    // The limit of 60 frames ends the loop for a script that neither finishes nor fails.
    for (int frame = 0; frame < 60 && !runner.finished() && !runner.failed(); ++frame) screen.Step();
    screen.runtime().RemoveParticipant(runner);
    return !runner.failed();
  }

  void OpenQuestion() {
    // The two answers differ on purpose: "yes" only records itself and leaves the dialog open,
    // "no" also closes it. The scripts can so check both states of the window after a press.
    dialog->Open(
        "消しますか？", "はい", [this] { ran.emplace_back("yes"); }, "いいえ",
        [this] {
          ran.emplace_back("no");
          dialog->Close();
        },
        App::scripts::UI::DialogWindowUI::Side::Left);
  }

  ui_test::UiScreen screen{1280, 720};
  engine::LogCapture log;
  // Declared after screen because it is built from the screen's input.
  engine::ScriptRunner runner{screen.input()};
  ButtonUI* behind = nullptr;
  App::scripts::UI::DialogWindowUI* dialog = nullptr;
  std::vector<std::string> ran;
};

TEST_F(UiScriptCommandsTest, MissingAndWrongArgumentsAreReportedBeforeAnythingRuns) {
  EXPECT_FALSE(
      runner.Parse("press-ui\n"
                   "press-ui A B\n"
                   "expect-text NoteText\n"
                   "expect-text\n"
                   "expect-window NoteWindow\n"
                   "expect-window NoteWindow ajar\n"
                   "list-ui now\n",
                   "ui.script"));
  const std::vector<std::string> expected = {
      "ui.script:1: press-ui needs 1 argument, got 0 (usage: press-ui NAME)",
      "ui.script:2: press-ui needs 1 argument, got 2 (usage: press-ui NAME)",
      "ui.script:3: expect-text needs a name and a text, got 1 word (usage: expect-text NAME TEXT)",
      "ui.script:4: expect-text needs a name and a text, got 0 words (usage: expect-text NAME TEXT)",
      "ui.script:5: expect-window needs 2 arguments, got 1 (usage: expect-window NAME open|closed)",
      "ui.script:6: expect-window: \"ajar\" is neither open nor closed (usage: expect-window NAME open|closed)",
      "ui.script:7: list-ui needs 0 arguments, got 1 (usage: list-ui)",
  };
  // Every bad line must be reported, not just the first, and nothing else. The size is asserted
  // because the loop below indexes both lists.
  ASSERT_EQ(runner.errors().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runner.errors()[i], expected[i]);
}

TEST_F(UiScriptCommandsTest, PressUiClicksTheButtonLikeTheMouseAndTakesTheFramesOfAClick) {
  OpenQuestion();
  EXPECT_TRUE(
      Play("expect-window DialogWindow open\n"
           "expect-text DialogLeftButtonLabel はい\n"
           "press-ui DialogLeftButton\n"
           "expect-window DialogWindow open\n"
           "press-ui DialogRightButton\n"
           "expect-window DialogWindow closed\n"
           "press-ui NoteButton\n"
           "expect-text NoteText 一行目\\n二行目 \\\\ 終\n"))
      << runner.failureMessage();
  EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no", "note"}));
  // Down and up in two frames, as click; each next command runs in the frame after the up.
  EXPECT_EQ(runner.framesStepped(), 7);
}

TEST_F(UiScriptCommandsTest, ExpectTextLikeTakesTheWholeTextAndRefusesABrokenPatternBeforeAnythingRuns) {
  // The eight backslashes in the C++ text are four in the script and two after the command's own
  // unescaping, which the pattern reads as one literal backslash. The \\n inside the brackets
  // becomes a real line break, so that part matches the rest of the second line and no further.
  EXPECT_TRUE(Play("expect-text-like NoteText 一行目\\n[^\\n]+ \\\\\\\\ 終\n")) << runner.failureMessage();
  engine::ScriptRunner broken(screen.input());
  RegisterUiScriptCommands(broken.commands());
  // The group is never closed. The pattern must be tried out while parsing, or the mistake would
  // surface only when the script reached the line.
  EXPECT_FALSE(broken.Parse("expect-text-like NoteText ([0-9]\n", "ui.script"));
  ASSERT_EQ(broken.errors().size(), 1U);
  EXPECT_TRUE(broken.errors()[0].starts_with("ui.script:1: expect-text-like: \"([0-9]\" is no pattern: "))
      << broken.errors()[0];
}

// A script of one line and the whole message it must fail with; the comparison is exact, so each
// text shown must also be escaped as a script would write it.
struct FailingCase {
  const char* script;
  const char* failure;
};

TEST_F(UiScriptCommandsTest, EachCheckFailsWithWhatItFound) {
  const std::vector<FailingCase> cases{
      {"press-ui Nothing", "ui.script:1: press-ui: the scene has no object named \"Nothing\""},
      {"press-ui DialogCenterButton", "ui.script:1: press-ui: \"DialogCenterButton\" is not shown"},
      {"press-ui NoteText", "ui.script:1: press-ui: \"NoteText\" is not a button"},
      {"press-ui NoteButton", "ui.script:1: press-ui: \"NoteButton\" is covered by \"DialogBox\""},
      {"expect-text NoteText 一行目",
       "ui.script:1: expect-text: \"NoteText\" shows \"一行目\\n二行目 \\\\ 終\", not \"一行目\""},
      {"expect-text DialogLeftButton はい", "ui.script:1: expect-text: \"DialogLeftButton\" is not a text"},
      {"expect-text Nothing はい", "ui.script:1: expect-text: the scene has no object named \"Nothing\""},
      {"expect-text DialogCenterButtonLabel OK", "ui.script:1: expect-text: \"DialogCenterButtonLabel\" is not shown"},
      {"expect-text-like NoteText 一行目",
       "ui.script:1: expect-text-like: \"NoteText\" shows \"一行目\\n二行目 \\\\ 終\", not what \"一行目\" describes"},
      {"expect-text-like DialogLeftButton .*", "ui.script:1: expect-text-like: \"DialogLeftButton\" is not a text"},
      {"expect-window DialogWindow closed", "ui.script:1: expect-window: \"DialogWindow\" is open, not closed"},
      {"expect-window DialogCenterButton open",
       "ui.script:1: expect-window: \"DialogCenterButton\" is closed, not open"},
      {"expect-window Nothing open", "ui.script:1: expect-window: the scene has no object named \"Nothing\""},
  };
  // The open question sets the scene for all the cases: its box covers NoteButton, and as it uses
  // only the left and right buttons, the centre one stays hidden.
  OpenQuestion();
  for (const FailingCase& c : cases) {
    engine::ScriptRunner one(screen.input());
    RegisterUiScriptCommands(one.commands());
    ASSERT_TRUE(one.Parse(c.script, "ui.script")) << c.script;
    // Steps the runner alone, not the screen. Each check has to fail in its first step, and no
    // frame passes in the scene, so every case finds the same open dialog.
    one.Step();
    EXPECT_TRUE(one.failed()) << c.script;
    EXPECT_EQ(one.failureMessage(), c.failure);
  }
  EXPECT_TRUE(ran.empty()) << "no failed press clicked anything";
}

TEST_F(UiScriptCommandsTest, PressUiRefusesAGreyedOutButton) {
  // No dialog is open here, so the button is visible and uncovered, and being switched off is the
  // only reason left to refuse the press.
  behind->SetInteract(false);
  EXPECT_FALSE(Play("press-ui NoteButton\n"));
  EXPECT_EQ(runner.failureMessage(),
            "ui.script:1: press-ui: \"NoteButton\" takes no press now (greyed out or switched off)");
  EXPECT_TRUE(ran.empty());
}

TEST_F(UiScriptCommandsTest, PressUiFailsWhenTheButtonGoesBeforeTheClickEnds) {
  // The dialog opens between the press and the release, as a window opened by a timer would.
  ASSERT_TRUE(runner.Parse("press-ui NoteButton\n", "ui.script"));
  screen.runtime().AddParticipantFirst(runner);
  // This one frame carries the press. Play cannot be used here, as it would run on to the release
  // without a chance to open the dialog in between.
  screen.Step();
  OpenQuestion();
  for (int frame = 0; frame < 5 && !runner.finished() && !runner.failed(); ++frame) screen.Step();
  screen.runtime().RemoveParticipant(runner);
  // The button was free when the press began, so the command can find out only after the release
  // that no click arrived.
  EXPECT_EQ(runner.failureMessage(), "ui.script:1: press-ui: \"NoteButton\" did not take the click");
  EXPECT_TRUE(ran.empty());
}

TEST_F(UiScriptCommandsTest, ListUiLogsEveryNamedWindowButtonAndTextShownOrNot) {
  // The dialog has not been opened, so its parts must be listed as hidden; leaving them out would
  // fail the test as well.
  EXPECT_TRUE(Play("list-ui\n")) << runner.failureMessage();
  for (const char* line :
       {"[UI] window NoteWindow shown", "[UI] window DialogWindow hidden", "[UI] button NoteButton shown",
        "[UI] button DialogCenterButton hidden", "[UI] text NoteText shown", "[UI] text DialogMessageText hidden",
        "[UI] text DialogLeftButtonLabel hidden"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST(UnescapeScriptTextTest, BackslashNIsALineBreakAndADoubleBackslashOneBackslash) {
  struct Case {
    const char* written;
    const char* meant;
  };
  // The second case shows that the text is read from left to right: the double backslash is used
  // up first, so the n after it stays a letter. A backslash before any other letter, or at the
  // very end, stays as written.
  for (const Case c : {Case{"a\\nb", "a\nb"}, Case{"a\\\\nb", "a\\nb"}, Case{"a\\b", "a\\b"}, Case{"end\\", "end\\"},
                       Case{"残バグ : 3", "残バグ : 3"}}) {
    EXPECT_EQ(App::scripts::System::UnescapeScriptText(c.written), c.meant) << c.written;
  }
}

}  // namespace
