/*
 * Drives a hint window by clicks, keys and pad buttons, and checks the reader that turns a JSON
 * file into its pages. The fixture puts a flag manager and the window in one scene, Open hands
 * over five pages, and a counter rises when the window reports its end. Results are read back from
 * named scene objects or from the slots' states. Object names count slots from 1, while Slot()
 * counts from 0. The look test reuses the fixture with the game's own pages and inspects captured
 * pixels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "TempDir.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/system/FlagManager.h"
#include "game/system/PlayerName.h"
#include "game/ui/hint/HintPagesFile.h"
#include "game/ui/hint/HintUI.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace {

using App::scripts::Hint::HintUserData;
using App::scripts::System::FlagManager;
using App::scripts::UI::HintUI;
using App::scripts::UI::HintWindowUI;
using Define::Flag;

const std::string kLockedTitle = "このヒントは現在\n見ることができません";

// Every page made here has the same puzzle type, because the window tests tell pages apart by
// title, hints and flags alone. Without flags a page is open from the start.
HintUserData HintWindowPage(std::string problem, std::vector<std::string> messages, std::vector<Flag> flags = {},
                            bool isLastHint = false) {
  HintUserData page;
  page.HintType = HintUserData::Hint::Rock;
  page.HintProblem = std::move(problem);
  page.HintMessages = std::move(messages);
  page.FlagList = std::move(flags);
  page.IsLastHint = isLastHint;
  return page;
}

// Five pages: open, closed until Event00, open with five hints, open with two, and the last hint's page.
std::vector<HintUserData> HintWindowPages() {
  return {HintWindowPage("いわ", {"一", "二", "三", "DEL ROCK"}),
          HintWindowPage("まだ", {"一", "二", "三", "四"}, {Flag::Event00}),
          HintWindowPage("多い", {"一", "二", "三", "四", "五"}, {Flag::Event01, Flag::Rock00_DelRock}),
          HintWindowPage("少ない", {"{B} で ひらく", "ADD {0}"}),
          HintWindowPage("さいご", {"一", "二", "三", "四"}, {}, true)};
}

class HintWindowTest : public ::testing::Test {
 protected:
  // The height follows from the width at 16:9, so 1920 gives 1080 and 1280 gives 720.
  explicit HintWindowTest(int width = 1920) : screen(width, width * 9 / 16) {
    engine::Scene& scene = screen.scene();
    {
      // The batch ends with this block, so the flag manager and the window are both in the scene
      // before the first step runs.
      engine::Scene::ConstructionBatch batch(scene);
      flags = &scene.CreateObject("FlagManager").AddComponent<FlagManager>();
      window = &App::scripts::UI::BuildHintWindow(scene, screen.skin());
    }
    screen.Step();
    // Of the third page's two flags only this one is raised. Event01 stays down, which lets the
    // paging test show that a single raised flag opens a page.
    flags->SetFlag(Flag::Rock00_DelRock, true);
  }
  void Open() {
    // The callback counts closings, so a test can tell that the end was reported exactly once. The
    // step afterwards lets the window settle before anything is read or clicked.
    window->Setup(HintWindowPages(), [this] { ++ended; });
    screen.Step();
  }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  std::string Text(const std::string& name) { return ui_test::TextOf(screen.scene(), name); }
  // The hint under a slot's cover, shown or not.
  std::string Under(int slot) {
    // Finds the text object even while the cover hides it, which is how tests read a hint without
    // uncovering it. The slot number counts from 1 here, as in the object names.
    const engine::GameObject* text = screen.scene().FindObject("HintText" + std::to_string(slot));
    return text != nullptr ? text->GetComponent<engine::UiText>()->text() : "";
  }
  std::vector<bool> SlotsShown() {
    std::vector<bool> shown;
    for (int n = 1; n <= HintWindowUI::kSlotCount; ++n) shown.push_back(Shown("HintSlot" + std::to_string(n)));
    return shown;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int n = 1; n <= HintWindowUI::kSlotCount; ++n) {
      // Hidden slots are left out, so the length of the result is also the number of slots on
      // show.
      if (Shown("HintSlot" + std::to_string(n)))
        captions.push_back(Text("HintLockButton" + std::to_string(n) + "Label"));
    }
    return captions;
  }
  void PadTap(engine::GamepadButton button) {
    // Press and release each get a step of their own, so a second tap of the same button counts as
    // a new press.
    screen.input().InjectGamepadButton(button, true);
    screen.Step();
    screen.input().InjectGamepadButton(button, false);
    screen.Step();
  }

  ui_test::UiScreen screen;
  FlagManager* flags = nullptr;
  HintWindowUI* window = nullptr;
  int ended = 0;
};

TEST_F(HintWindowTest, PagingWrapsBothWaysAndAClosedPageShowsOnlyThatItCannotBeViewed) {
  Open();
  EXPECT_EQ(Text("HintAllNumText"), "5");
  struct Press {
    const char* button;
    std::string title;
    std::string number;
    std::vector<bool> slots;
  };
  // Each row starts from the page the row before it ended on, so the rows cannot be reordered or
  // dropped one at a time. The walk goes from page 1 back to 5, then forward through all five and
  // round to 1.
  const std::vector<Press> presses{
      {"HintLeftButton", "さいご", "5", {true, true, true, true}},           // from the first page to the last
      {"HintRightButton", "いわ", "1", {true, true, true, true}},            // and back round
      {"HintRightButton", kLockedTitle, "2", {false, false, false, false}},  // Event00 is not raised
      {"HintRightButton", "多い", "3", {true, true, true, true}},            // one of its flags is raised
      {"HintRightButton", "少ない", "4", {true, true, false, false}},        // two hints hide slots 3 and 4
      {"HintRightButton", "さいご", "5", {true, true, true, true}},
      {"HintRightButton", "いわ", "1", {true, true, true, true}},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.button + std::string(" to ") + press.number);
    screen.ClickObject(press.button);
    EXPECT_EQ(Text("HintTitleText"), press.title);
    EXPECT_EQ(Text("HintCurrentNumText"), press.number);
    EXPECT_EQ(SlotsShown(), press.slots);
  }
  flags->SetFlag(Flag::Event00, true);
  // The walk ended on page 1, so this press goes to page 2, which was closed a moment ago. The
  // window was not set up again in between, so the flag must be looked up when the page is turned
  // to.
  screen.ClickObject("HintRightButton");
  EXPECT_EQ(Text("HintTitleText"), "まだ") << "opens once its flag is raised";
}

TEST_F(HintWindowTest, TheFourthSlotIsTheAnswerUnlessThePageSaysItIsOneMoreHint) {
  Open();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"ヒント1", "ヒント2", "ヒント3", "答え"}));
  // Two presses pass over the closed second page to the third, the one with five hints.
  screen.ClickObject("HintRightButton");
  screen.ClickObject("HintRightButton");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"ヒント1", "ヒント2", "ヒント3", "答え"}));
  // The page holds five messages for four slots, and the fourth slot shows message four, not the
  // last one.
  screen.ClickObject("HintLockButton4");
  EXPECT_EQ(Text("HintText4"), "四") << "of five hints the fifth is never shown";
  screen.ClickObject("HintRightButton");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"ヒント1", "ヒント2"}));
  // The fifth page has four hints like the first, but it is marked as the last hint's page. Its
  // fourth caption therefore reads as one more hint and not as the answer.
  screen.ClickObject("HintRightButton");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"ヒント1", "ヒント2", "ヒント3", "ヒント4"}));
}

TEST_F(HintWindowTest, ACoverPressedShowsItsHintAndTheHintPressedCoversItAgain) {
  Open();
  EXPECT_FALSE(Shown("HintTextButton1"));
  // Cover and hint are two buttons sharing one slot, and exactly one of them shows at a time.
  // Pressing either swaps them, and the other slots keep their state.
  screen.ClickObject("HintLockButton1");
  EXPECT_TRUE(Shown("HintTextButton1"));
  EXPECT_FALSE(Shown("HintLockButton1"));
  EXPECT_EQ(Text("HintText1"), "一");
  EXPECT_FALSE(Shown("HintTextButton2")) << "only the one pressed";
  screen.ClickObject("HintTextButton1");
  EXPECT_TRUE(Shown("HintLockButton1"));
  EXPECT_FALSE(Shown("HintTextButton1"));
}

TEST_F(HintWindowTest, ThePageIsKeptBetweenOpeningsWithEveryHintCoveredAgain) {
  Open();
  screen.ClickObject("HintRightButton");
  screen.ClickObject("HintRightButton");
  // Two covers are lifted before closing, so the check after reopening would catch either one left
  // uncovered.
  screen.ClickObject("HintLockButton1");
  screen.ClickObject("HintLockButton4");
  screen.ClickObject("HintBackButton");
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(ended, 1);
  // This hands the pages over again through Setup, so the page number has to survive a new Setup
  // while the slots' states must not.
  Open();
  EXPECT_EQ(Text("HintTitleText"), "多い");
  EXPECT_EQ(Text("HintCurrentNumText"), "3");
  for (int slot = 0; slot < HintWindowUI::kSlotCount; ++slot)
    EXPECT_EQ(window->Slot(slot).state(), HintUI::State::Lock);
  // Button 2 belongs to Slot(1). Its hint is uncovered, then the window goes to page 4 and back to
  // 3, which covers it again without any closing.
  screen.ClickObject("HintLockButton2");
  screen.ClickObject("HintRightButton");
  screen.ClickObject("HintLeftButton");
  EXPECT_EQ(window->Slot(1).state(), HintUI::State::Lock) << "paging away and back covers it again";
}

TEST_F(HintWindowTest, TheKeyboardAloneWorksTheWindow) {
  Open();
  screen.TapKey(engine::Key::Right);
  screen.TapKey(engine::Key::Right);
  EXPECT_EQ(Text("HintCurrentNumText"), "3");
  // Three presses from page 3 pass 2 and 1 and wrap round to 5.
  screen.TapKey(engine::Key::Left);
  screen.TapKey(engine::Key::Left);
  screen.TapKey(engine::Key::Left);
  EXPECT_EQ(Text("HintTitleText"), "さいご") << "the arrows wrap like the buttons";
  // The number keys count slots from 1, so this is Slot(2). The same key uncovers the hint and
  // covers it again, as the two buttons do for a pointer.
  screen.TapKey(engine::Key::Num3);
  EXPECT_EQ(window->Slot(2).state(), HintUI::State::Unlock);
  screen.TapKey(engine::Key::Num3);
  EXPECT_EQ(window->Slot(2).state(), HintUI::State::Lock);
  EXPECT_TRUE(Shown("HintKeysHelp")) << "the keys are named while the keyboard is used";
  screen.TapKey(engine::Key::Escape);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(ended, 1);
}

TEST_F(HintWindowTest, TheGamepadAloneWorksTheWindow) {
  Open();
  // Page 2 is closed and has no slots on show, so the test goes back to page 1 before it looks for
  // a cover to highlight.
  PadTap(engine::GamepadButton::RightShoulder);
  EXPECT_EQ(Text("HintCurrentNumText"), "2");
  PadTap(engine::GamepadButton::LeftShoulder);
  EXPECT_EQ(Text("HintCurrentNumText"), "1");
  EXPECT_FALSE(Shown("HintKeysHelp"));
  // The highlight starts on the next-page button; left of it lie the hints.
  PadTap(engine::GamepadButton::DPadLeft);
  PadTap(engine::GamepadButton::A);
  // The open covers are counted and not named, so the test does not depend on which cover the
  // highlight reaches first.
  int uncovered = 0;
  for (int slot = 0; slot < HintWindowUI::kSlotCount; ++slot) {
    uncovered += window->Slot(slot).state() == HintUI::State::Unlock ? 1 : 0;
  }
  EXPECT_EQ(uncovered, 1) << "A on the highlighted cover uncovers that hint";
  PadTap(engine::GamepadButton::B);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(ended, 1);
}

TEST_F(HintWindowTest, AHintNamesTheControlsOfTheDeviceInUseAndThePlayerByName) {
  // Set before the window opens, so the {0} in the fourth page's second hint can be filled with
  // it.
  App::scripts::System::PlayerName::Set("KOVA");
  Open();
  // Two presses left from page 1 wrap to 5 and then reach 4, the page whose hints hold a control
  // and the player's name.
  screen.TapKey(engine::Key::Left);
  screen.TapKey(engine::Key::Left);
  using App::scripts::UI::ButtonPrompt::Text;
  screen.TapKey(engine::Key::Num1);
  // The using declaration above hides the fixture's own Text, so that one needs this-> and the
  // bare name means the prompt's.
  EXPECT_EQ(this->Text("HintText1"),
            Text(App::scripts::UI::PromptAction::B, engine::InputDevice::Keyboard) + " で ひらく");
  // Only the first hint has been uncovered. The second still lies under its cover, and its text is
  // already filled in.
  EXPECT_EQ(Under(2), "ADD KOVA");
  // The shoulder buttons go to page 5 and back to 4, so the page is shown afresh with the pad as
  // the device last used. Turning the page has also covered the first hint again, so it is read
  // from under its cover.
  PadTap(engine::GamepadButton::RightShoulder);
  PadTap(engine::GamepadButton::LeftShoulder);
  EXPECT_EQ(Under(1), Text(App::scripts::UI::PromptAction::B, engine::InputDevice::Gamepad) + " で ひらく");
}

TEST_F(HintWindowTest, TheDimmingLayerIsTheGamesToShowAndHide) {
  EXPECT_FALSE(Shown("HintFade"));
  // Works with no pages set up and no step run in between, so the layer does not depend on the
  // window being open.
  window->SetHindFade(true);
  EXPECT_TRUE(Shown("HintFade"));
  EXPECT_FALSE(Shown("HintWindow")) << "the fade alone, for the question and the video";
  window->SetHindFade(false);
  EXPECT_FALSE(Shown("HintFade"));
}

// Refused whole, with the file and the page named: the game goes on without hints.
TEST(HintPagesFile, AFileThatCannotBeUsedGivesNoPagesAndSaysWhy) {
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  };
  // Each case breaks one thing, and its last field is a piece of the error expected for it. The
  // final case has a good first page and a bad second one, which shows that one bad page costs the
  // whole list.
  const std::vector<Case> cases{
      {"not JSON", "[{\"type\": ", "is not valid JSON"},
      {"no list", "{}", "must be a list of pages"},
      {"an unknown puzzle", R"([{"type": "Dragon", "problem": "x", "messages": ["a"]}])", "page 1: \"type\""},
      {"no title", R"([{"type": "Rock", "messages": ["a"]}])", "page 1: \"problem\""},
      {"no hints", R"([{"type": "Rock", "problem": "x", "messages": []}])", "page 1: \"messages\""},
      {"an unknown control", R"([{"type": "Rock", "problem": "x", "messages": ["{Jump}"]}])", "unknown control"},
      {"an unknown flag", R"([{"type": "Rock", "problem": "x", "messages": ["a"], "flags": ["Nope"]}])", "is no flag"},
      {"a bad picture", R"([{"type": "Rock", "problem": "x", "messages": ["a"], "picture": "rock"}])", "\"picture\""},
      {"the second page bad", R"([{"type": "Rock", "problem": "x", "messages": ["a"]}, {"type": "Girl"}])", "page 2"},
  };
  testing_support::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir.path() / "hints.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. Opening it also empties what the previous case wrote.
    std::ofstream(file) << c.text;
    const auto read = App::scripts::Hint::ReadHintPages(file);
    EXPECT_TRUE(read.pages.empty());
    EXPECT_NE(read.error.find(file.string()), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
  }
  // A file that is not there is reported in the same way as a bad one, with no pages and an error
  // text.
  const auto missing = App::scripts::Hint::ReadHintPages(dir.path() / "none.json");
  EXPECT_TRUE(missing.pages.empty());
  EXPECT_FALSE(missing.error.empty());
}

TEST(HintPagesFile, APageReadsWithItsPictureLastHintAndFlags) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "hints.json";
  std::ofstream(file) << R"([{"type": "Bug", "problem": "バグ", "messages": ["a", "{B}"], "isLastHint": true,
    "picture": {"atlas": "objects", "frame": "rock"}, "flags": ["Event00", "Event01"]}])";
  const auto read = App::scripts::Hint::ReadHintPages(file);
  // Stops the test here on a failed read, because front() on an empty list is undefined.
  ASSERT_EQ(read.pages.size(), 1U) << read.error;
  const HintUserData& page = read.pages.front();
  EXPECT_EQ(page.HintType, HintUserData::Hint::Bug);
  // The reader keeps {B} as written. The control's name is put in later, when the window shows the
  // page.
  EXPECT_EQ(page.HintMessages, (std::vector<std::string>{"a", "{B}"}));
  EXPECT_TRUE(page.IsLastHint);
  ASSERT_TRUE(page.Image_.has_value());
  EXPECT_EQ(page.Image_->frame, "rock");
  EXPECT_EQ(page.FlagList, (std::vector<Flag>{Flag::Event00, Flag::Event01}));
}

}  // namespace

namespace {

// The game's own pages over a bright backdrop standing in for the world, at both window sizes.
class HintWindowLookTest : public HintWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  // The parameter is the window's width, and the base fixture works out the height.
  HintWindowLookTest() : HintWindowTest(GetParam()) {}
};

TEST_P(HintWindowLookTest, TheWindowDimsTheGameAndShowsItsPictureTitleCoversAndAnUncoveredHint) {
  // Canvas order 0 holds a full sheet of one flat colour, so any change to a pixel outside the
  // window comes from the dimming layer.
  engine::GameObject& world = App::scripts::UI::UiKit::MakeCanvas(screen.scene(), "HintLookWorld", 0);
  App::scripts::UI::UiKit::MakeStretched(world, "HintLookGrass")
      .AddComponent<engine::UiImage>()
      .setColor(App::scripts::UI::UiStyle::kSand);
  const auto pages = App::scripts::Hint::ReadHintPages(screen.skin().ContentFile("hints.json"));
  ASSERT_FALSE(pages.pages.empty()) << pages.error;
  window->SetHindFade(true);
  window->Setup(pages.pages, [] {});
  screen.Step();
  // Two hints are uncovered and the third is left alone, so a single capture holds both an
  // uncovered hint and a cover with its caption.
  screen.ClickObject("HintLockButton1");
  screen.ClickObject("HintLockButton2");
  const std::string name = "hint-window-" + std::to_string(GetParam()) + ".png";
  const engine::CapturedFrame frame = screen.Capture(name);
  const engine::FrameLayout layout = screen.window().layout();

  // This pixel lies in the corner of the screen, away from the window, where a missing fade would
  // leave the plain backdrop colour.
  EXPECT_NE(ui_test::PixelAt(frame, {2.0f, 2.0f}), ui_test::kSand) << "the game behind is dimmed";
  EXPECT_GT(ui_test::CountColour(frame, ui_test::WindowRectOf(screen.scene(), layout, "HintTitleText"), 0xFFF4D35Eu), 0)
      << "the title in yellow";
  const engine::Rect picture = ui_test::WindowRectOf(screen.scene(), layout, "HintImage");
  // Checked before the ink is counted, so a picture without any size is told apart from one that
  // was not drawn.
  EXPECT_GT(picture.w, 0.0f) << "the rock's picture";
  EXPECT_GT(ui_test::CountColour(frame, picture, ui_test::kInk), 0) << "its outline is drawn";
  const engine::Rect uncovered = ui_test::WindowRectOf(screen.scene(), layout, "HintText1");
  EXPECT_GT(ui_test::CountColour(frame, uncovered, ui_test::kInk), 0) << "the uncovered hint is written in ink";
  const engine::Rect covered = ui_test::WindowRectOf(screen.scene(), layout, "HintLockButton3Label");
  EXPECT_GT(ui_test::CountColour(frame, covered, ui_test::kInk), 0) << "a cover shows its caption";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintWindowLookTest, ::testing::Values(1280, 1920));

}  // namespace
