/*
 * Follows the staff roll through its states by stepping time in sixtieths of a second. Opening a
 * section from a hidden window fades it in (ToName) and then holds it (Name); another request or a
 * close fades it out first (ToNone), after which the waiting section fades in or the window hides.
 * The fixture reads opacity and lines from the built objects, and the tests count the steps each
 * fade takes. The headings' test needs no screen, and the last one looks at captured pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/ui/console/ConsoleUI.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"

namespace {

using App::scripts::UI::EndingConsoleWindowUI;
using StaffRoll = EndingConsoleWindowUI::StaffRoll;
using RollState = EndingConsoleWindowUI::State;

constexpr int kFadeSteps = 60;  // one second of 1/60 s steps

engine::Rect CanvasRectOf(engine::Scene& scene, const std::string& name) {
  return engine::RectTransform::FrameOf(*scene.FindObject(name)).rect;
}

// The pixels of one colour inside a canvas rectangle (y up) of a capture.
int CountCanvasColour(const engine::CapturedFrame& frame, const engine::Rect& canvas, std::uint32_t colour) {
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  // Turns the canvas rectangle upside down for the window: its top edge, y + h, becomes the
  // distance from 1080 downwards.
  const engine::Rect window{canvas.x * scale, (1080.0f - canvas.y - canvas.h) * scale, canvas.w * scale,
                            canvas.h * scale};
  return ui_test::CountColour(frame, window, colour);
}

class StaffRollTest : public ::testing::Test {
 protected:
  StaffRollTest() : roll(App::scripts::UI::BuildEndingConsole(screen.scene(), screen.skin())) {}

  // Takes the first line's opacity as the measure for the fade.
  float Alpha() { return Line(0).color().a; }
  const engine::UiText& Line(int index) {
    return *screen.scene().FindObject("EndingConsoleLine" + std::to_string(index))->GetComponent<engine::UiText>();
  }
  // Leaves out empty lines, so the size is the number of lines in use. A line of blanks is not
  // empty and is counted.
  std::vector<std::string> Shown() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < EndingConsoleWindowUI::kMostLines; ++i) {
      if (const std::string text = Line(static_cast<int>(i)).text(); !text.empty()) lines.push_back(text);
    }
    return lines;
  }
  // Steps until the roll leaves `state`; how many steps that took. A second
  // of 1/60 s steps sums to a hair under 1 s in floats, so a fade may take
  // one step more than sixty.
  int StepsToLeave(RollState state) {
    int steps = 0;
    // Gives up after 600 steps, so a state that is never left makes the caller's expectation fail
    // instead of hanging the test.
    while (roll.CurrentState() == state && steps < 10 * kFadeSteps) {
      screen.Step(1);
      ++steps;
    }
    return steps;
  }
  bool LogoShown() { return ui_test::IsShown(screen.scene(), "EndingConsoleLogo"); }
  bool WindowShown() { return ui_test::IsShown(screen.scene(), "EndingConsoleFrame"); }

  // Must stay declared before `roll`: members are initialised in this order, and the roll is built
  // from the screen's scene and skin.
  ui_test::UiScreen screen;
  EndingConsoleWindowUI& roll;
};

// The headings of each section and its number of lines; names follow two blanks.
TEST(StaffRollSections, HeadingsAndLineCountsOfEachSection) {
  struct Case {
    StaffRoll roll;
    std::vector<std::string> headings;  // at their lines, "" for a name line
  };
  // The value 99 lies outside the sections and must give no lines, just like None. The line of 27
  // blanks is listed as a heading because it is compared exactly.
  const std::vector<Case> cases = {
      {StaffRoll::None, {}},
      {StaffRoll::DirectorAndStory, {"Directer", "", std::string(27, ' '), "Story", ""}},
      {StaffRoll::GraphicAndDesign, {"GraphicDesign", "", "LogoDesign", "", "UIDesign", ""}},
      {StaffRoll::ProgramAndSoundAndDialog, {"Program", "", "Sound", "", "Dialog", "", ""}},
      {StaffRoll::MysteryDesign, {"PuzzleDesign"}},
      {StaffRoll::Debug, {"Debug", "", "", "", "", "", ""}},
      {StaffRoll::JamEdition, {"Tinkerlight Jam Edition", "", "", "", "", "", ""}},
      {StaffRoll::Thankyou, {"Created by"}},
      {static_cast<StaffRoll>(99), {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = EndingConsoleWindowUI::ToStringList(c.roll);
    // An ASSERT, because the loop uses the index of one list in the other.
    ASSERT_EQ(lines.size(), c.headings.size()) << static_cast<int>(c.roll);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!c.headings[i].empty()) {
        EXPECT_EQ(lines[i], c.headings[i]) << static_cast<int>(c.roll) << " line " << i;
      } else {
        // rfind with position 0 looks only at the start, so this asks whether the line begins with
        // two blanks. The checks below want a name right after them, not a third blank.
        EXPECT_EQ(lines[i].rfind("  ", 0), 0U) << "a name after two blanks: " << lines[i];
        EXPECT_GT(lines[i].size(), 2U);
        EXPECT_NE(lines[i][2], ' ') << lines[i];
      }
    }
    EXPECT_LE(lines.size(), EndingConsoleWindowUI::kMostLines);
  }
}

TEST_F(StaffRollTest, HiddenUntilOpenedThenFadesInOverASecondOneStepShort) {
  EXPECT_FALSE(WindowShown());
  roll.Open(StaffRoll::DirectorAndStory);
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(Shown().front(), "Directer");
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  // Thirty steps give 29/60 and not 30/60, because each step shows the timer as it stood before
  // that step.
  screen.Step(kFadeSteps / 2);
  EXPECT_NEAR(Alpha(), 29.0f / 60.0f, 1e-3f) << "the opacity trails the timer by one step";
  EXPECT_EQ(roll.CurrentState(), RollState::ToName);
  EXPECT_NEAR(StepsToLeave(RollState::ToName), kFadeSteps / 2, 1);
  EXPECT_EQ(roll.CurrentState(), RollState::Name);
  const float reached = Alpha();
  EXPECT_LT(reached, 1.0f) << "one step short of fully shown";
  // The same lag makes the fade end near 59/60. The bound of 58/60 leaves room for the rounding of
  // the summed steps.
  EXPECT_GT(reached, 58.0f / 60.0f);
  screen.Step(30);
  EXPECT_FLOAT_EQ(Alpha(), reached) << "the shown section keeps what the fade reached";
  EXPECT_FALSE(LogoShown());
}

TEST_F(StaffRollTest, ASectionAskedForWhileOneFadesInFollowsAFullFadeOut) {
  roll.Open(StaffRoll::GraphicAndDesign);
  screen.Step(20);
  roll.Open(StaffRoll::Debug);
  EXPECT_EQ(roll.CurrentState(), RollState::ToNone);
  screen.Step(1);
  // After twenty steps of fading in the opacity was only about a third, so it jumps up here
  // instead of going down from where it was.
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the fade-out starts from full opacity";
  EXPECT_EQ(Shown().front(), "GraphicDesign") << "the old section fades out";
  // One step of the fade-out is already spent, so 59 of the 60 are left.
  EXPECT_NEAR(StepsToLeave(RollState::ToNone), kFadeSteps - 1, 1);
  EXPECT_EQ(roll.CurrentState(), RollState::ToName);
  EXPECT_EQ(Shown().front(), "Debug");
  EXPECT_EQ(Shown().size(), 7U);
  EXPECT_NEAR(StepsToLeave(RollState::ToName), kFadeSteps, 1);
  EXPECT_EQ(roll.CurrentState(), RollState::Name);
}

TEST_F(StaffRollTest, OnlyTheLastOfTwoQuickRequestsIsShownAfterOneFadeOut) {
  roll.Open(StaffRoll::ProgramAndSoundAndDialog);
  // Five steps more than the fade needs, so the section is fully shown when the next request
  // comes.
  screen.Step(kFadeSteps + 5);
  roll.Open(StaffRoll::MysteryDesign);
  screen.Step(30);
  roll.Open(StaffRoll::JamEdition);
  screen.Step(1);
  // Without the restart the opacity would be near one half here, thirty steps into the first
  // fade-out.
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the second request restarts the fade-out";
  EXPECT_NEAR(StepsToLeave(RollState::ToNone), kFadeSteps - 1, 1);
  EXPECT_EQ(Shown().front(), "Tinkerlight Jam Edition");
  EXPECT_FALSE(LogoShown()) << "the puzzle section's logo was never asked for in the end";
}

TEST_F(StaffRollTest, TheThanksAndThePuzzleSectionShowTheLogoUntilTheyFadeOut) {
  for (const StaffRoll section : {StaffRoll::Thankyou, StaffRoll::MysteryDesign}) {
    roll.Open(section);
    EXPECT_TRUE(LogoShown()) << static_cast<int>(section);
    screen.Step(kFadeSteps + 1);
    EXPECT_EQ(Shown().size(), 1U);
    roll.Open(StaffRoll::None);
    EXPECT_NEAR(StepsToLeave(RollState::ToNone), kFadeSteps, 1);
    EXPECT_FALSE(LogoShown()) << "hidden after the fade-out";
    EXPECT_TRUE(WindowShown()) << "an empty console stays up";
    EXPECT_TRUE(Shown().empty());
    // Brings the window back to hidden, so the second section also opens at once and shows its
    // logo without waiting for a fade-out.
    roll.ForceClose();
  }
}

TEST_F(StaffRollTest, CloseWithNothingWaitingHidesTheWindowAndEmptiesIt) {
  roll.Open(StaffRoll::Thankyou);
  screen.Step(kFadeSteps + 1);
  roll.Close();
  // Stops two steps before the end of the fade to show that the window stays up until it is over.
  screen.Step(kFadeSteps - 2);
  EXPECT_TRUE(WindowShown()) << "still fading";
  EXPECT_NEAR(StepsToLeave(RollState::ToNone), 2, 1);
  EXPECT_EQ(roll.CurrentState(), RollState::None);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(LogoShown());
}

TEST_F(StaffRollTest, ForceCloseHidesAtOnceFromAnyState) {
  roll.Open(StaffRoll::Debug);
  screen.Step(10);
  // No step follows, so the checks below see what the call itself did, in the middle of a fade-in.
  roll.ForceClose();
  EXPECT_EQ(roll.CurrentState(), RollState::None);
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(Shown().empty());
}

// The credits are no console to type in: letters pressed while they show change nothing.
TEST_F(StaffRollTest, KeysPressedDuringTheRollTypeNothingIntoIt) {
  roll.Open(StaffRoll::Thankyou);
  screen.Step(kFadeSteps + 1);
  for (const engine::Key key : {engine::Key::A, engine::Key::Backspace, engine::Key::Return}) screen.TapKey(key);
  // Compares the whole content, so a letter added, a letter erased or a new line would each be
  // noticed.
  EXPECT_EQ(Shown(), std::vector<std::string>{"Created by"});
}

// The section is readable over the world at both window sizes, the logo under the thanks.
TEST(StaffRollScreenshot, TheThanksAndACrewSectionAreDrawnInTheUpperRight) {
  for (const int width : {1280, 1920}) {
    ui_test::UiScreen screen(width, width * 9 / 16);
    EndingConsoleWindowUI& roll = App::scripts::UI::BuildEndingConsole(screen.scene(), screen.skin());
    for (const StaffRoll section : {StaffRoll::Thankyou, StaffRoll::Debug}) {
      // Without this the second section would first wait for the thanks to fade out, and the steps
      // below would not be enough to show it.
      roll.ForceClose();
      roll.Open(section);
      screen.Step(kFadeSteps + 1);
      const std::string name = "staff-roll-" + std::to_string(static_cast<int>(section)) + "-" + std::to_string(width);
      const engine::CapturedFrame frame = screen.Capture(name + ".png");
      const engine::Rect line = CanvasRectOf(screen.scene(), "EndingConsoleLine0");
      EXPECT_GT(line.x, 960.0f) << "on the right half";
      // The canvas counts y upwards, so a value above 540 is the upper half.
      EXPECT_GT(line.y, 540.0f) << "on the upper half";
      EXPECT_GT(CountCanvasColour(frame, line, ui_test::kCyan), 50) << name << ": the heading is drawn";
    }
  }
}

}  // namespace
