/*
 * Checks the riddle sheets from the authored JSON down to the pixels of a captured frame. It
 * starts with the file's entries and drawings, goes on to the splitting of lines into coloured
 * runs, and then feeds in damaged files whose report has to appear on the sheet itself. The later
 * suites open sheets through the manager and compare rectangles, text widths and counted pixels.
 * Layout is measured on a 1920 by 1080 canvas with y up, while a capture has the window's size and
 * y down, so helpers at the top convert between the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiText.h"
#include "game/system/Nazo.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/riddle/RiddleSheetBuilder.h"
#include "game/ui/riddle/RiddleSheetData.h"
#include "game/ui/riddle/RiddleSheetLine.h"

namespace {

using App::scripts::UI::BuildRiddleSheet;
using App::scripts::UI::BuildRiddleSheets;
using App::scripts::UI::NazoUIManager;
using App::scripts::UI::ReadRiddleSheets;
using App::scripts::UI::RiddleSheetFile;
using App::scripts::UI::RiddleSheetLine;
using App::scripts::UI::RiddleSheetName;
using App::scripts::UI::RiddleSheetRun;
using App::scripts::UI::SplitRiddleSheetLine;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;
using Nazo = NazoUIManager::Nazo;

std::filesystem::path AuthoredSheets() { return testing_support::SourceDir() / "content" / "ui" / "sheets.json"; }

engine::Rect RectOf(engine::GameObject& object) { return engine::RectTransform::FrameOf(object).rect; }

engine::GameObject& Find(engine::Scene& scene, const std::string& name) {
  engine::GameObject* object = scene.FindObject(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

// Shared edges count as inside, so a box that exactly fills its outer rectangle passes.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so two rectangles that merely touch do not overlap: one ending at x
// = 500 and one starting at 500 are clear of each other.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Packs a colour the way a captured pixel is compared, as alpha, red, green, blue from the top
// byte down. Alpha is set to full whatever the colour's own alpha is.
std::uint32_t Argb(engine::Color color) {
  return 0xFF000000u | (std::uint32_t{engine::Color::ToByte(color.r)} << 16) |
         (std::uint32_t{engine::Color::ToByte(color.g)} << 8) | std::uint32_t{engine::Color::ToByte(color.b)};
}

// Pixels of exactly `color` inside a canvas rectangle of a capture.
int CountPixels(const engine::CapturedFrame& frame, const engine::Rect& canvas, engine::Color color) {
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  const int left = static_cast<int>(canvas.x * scale);
  const int right = static_cast<int>((canvas.x + canvas.w) * scale);
  // Flips y, because the canvas counts up from the bottom and the capture down from the top. In a
  // 1280 wide capture the scale is 2/3, so a rectangle with y = 810 and h = 90 covers the rows
  // from 120 up to, but not including, 180.
  const int top = static_cast<int>((1080.0f - canvas.y - canvas.h) * scale);
  const int bottom = static_cast<int>((1080.0f - canvas.y) * scale);
  int count = 0;
  // The bounds are clamped to the frame, so a rectangle that reaches past the window is counted
  // for its visible part and one wholly outside gives 0.
  for (int y = std::max(0, top); y < std::min(frame.height, bottom); ++y) {
    for (int x = std::max(0, left); x < std::min(frame.width, right); ++x) count += frame.At(x, y) == Argb(color);
  }
  return count;
}

// The width in window pixels of a line's runs written as one text.
float WholeLineWidth(const engine::GameObject& line, float scale) {
  engine::TextRequest request;
  // Joins the runs' texts before measuring, so the result is the width the line would have without
  // being cut into coloured pieces. The size is overwritten by each run and the last one's is
  // used, so the measure holds for a line whose runs share one size.
  for (const engine::GameObject* run : line.children()) {
    const auto* text = run->GetComponent<engine::UiText>();
    request.text += text->text();
    request.size = text->fontSize();
  }
  // Measuring at the window's scale gives a width in window pixels; callers multiply a canvas
  // width by the same scale before comparing.
  request.scale = scale;
  const engine::TextImage* image = engine::Renderer::Current()->texts().Get(request);
  return image != nullptr ? static_cast<float>(image->width) : 0.0f;
}

// A frame name is in the atlas the build packed.
bool AtlasHasFrame(const std::string& atlas, const std::string& frame) {
  std::ifstream in(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/sprites/" + atlas + ".json");
  // With the last argument false the parser throws nothing: an unreadable or malformed description
  // comes back as discarded, and the function then answers false instead of ending the test with
  // an exception.
  const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
  return !description.is_discarded() && description.contains("frames") && description["frames"].contains(frame);
}

TEST(RiddleSheetFileTest, EveryRiddleHasItsSheetAndEveryDrawingIsInItsAtlas) {
  const RiddleSheetFile file = ReadRiddleSheets(AuthoredSheets());
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(file.errors.empty()) << file.errors.front();
  for (std::size_t index = 0; index < RiddleSheetFile::kCount; ++index) {
    const auto& entry = file.sheets[index];
    // Has to be an ASSERT, because the lines below dereference the sheet. The entry's own error
    // says why it is absent.
    ASSERT_TRUE(entry.sheet) << entry.error;
    EXPECT_FALSE(entry.sheet->drawings.empty()) << RiddleSheetName(static_cast<int>(index)) << " has no drawing";
    for (const auto& drawing : entry.sheet->drawings) {
      EXPECT_TRUE(AtlasHasFrame(drawing.atlas, drawing.frame))
          << RiddleSheetName(static_cast<int>(index)) << ": " << drawing.atlas << "/" << drawing.frame;
    }
    EXPECT_GE(entry.sheet->textSize, UiStyle::kTextBody) << "legible body text";
  }
}

// One line of text and the runs it should be cut into. The colour is folded into the expected
// string as a leading mark, so text, colour and order are compared in one go.
struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> runs;  // red ones marked with a leading '*', blue ones with '+'
};

class SplitLineTest : public ::testing::TestWithParam<SplitCase> {};

// Command words stand out in colour; a Latin word only as a whole word, and
// the longest of overlapping words wins.
TEST_P(SplitLineTest, CommandWordsBecomeColouredRuns) {
  // "赤い 本" is red and "赤い", which it contains, is blue, so the mark on the result tells which of
  // the two overlapping words was taken.
  const std::vector<std::pair<std::string, engine::Color>> words{
      {"DEL", UiStyle::kRed}, {"ROCK", UiStyle::kRed}, {"赤い 本", UiStyle::kRed}, {"赤い", UiStyle::kBlue}};
  const std::vector<RiddleSheetRun> runs = SplitRiddleSheetLine(GetParam().line, words, UiStyle::kInk);
  std::vector<std::string> got;
  got.reserve(runs.size());
  for (const RiddleSheetRun& run : runs) {
    // Text in the ink colour gets no mark. "DEL ROCK" therefore becomes "*DEL", " ", "*ROCK": the
    // blank between two command words is a run of its own.
    got.push_back((run.color == UiStyle::kRed ? "*" : run.color == UiStyle::kBlue ? "+" : "") + run.text);
  }
  EXPECT_EQ(got, GetParam().runs);
}

// In "DELETE ROCKS ROCK" the first two words contain DEL and ROCK but stay uncoloured, and they
// come back joined in a single run up to the last word.
INSTANTIATE_TEST_SUITE_P(Lines, SplitLineTest,
                         ::testing::Values(SplitCase{"TwoWords", "DEL ROCK", {"*DEL", " ", "*ROCK"}},
                                           SplitCase{"InText",
                                                     "DEL（デリート）＝ けす　いわ ＝ ROCK",
                                                     {"*DEL", "（デリート）＝ けす　いわ ＝ ", "*ROCK"}},
                                           SplitCase{"NotInsideAWord", "DELETE ROCKS ROCK", {"DELETE ROCKS ", "*ROCK"}},
                                           SplitCase{"LongestWins", "赤い 本の 数", {"*赤い 本", "の 数"}},
                                           SplitCase{"ShorterAlone", "赤い 花", {"+赤い", " 花"}},
                                           SplitCase{"NoWords", "ゼクトより", {"ゼクトより"}}),
                         [](const auto& test) { return std::string(test.param.name); });

// One damaged file, the report it must cause and the sheet that is built to show it. The two texts
// differ when the reported fault belongs to no sheet, as with an unknown key.
struct BrokenCase {
  const char* name;
  std::string content;  // "<none>": no file at all
  Nazo broken;          // the sheet that shows the problem
  std::string message;  // what is reported, after the file's name
  std::string shown;    // what the sheet shows, after the file's name, when not `message`
};

class BrokenSheetsTest : public ::testing::TestWithParam<BrokenCase> {};

// A damaged file or entry is reported with the file and the entry, and the
// sheet shows that report instead of staying blank; the others still show.
TEST_P(BrokenSheetsTest, TheSheetShowsWhatIsWrong) {
  const BrokenCase& param = GetParam();
  testing_support::TempDir dir;
  if (param.content != "<none>") {
    // The stream lives in this block so that it is closed, and its content written out, before the
    // file is read below.
    std::ofstream out(dir.path() / "sheets.json");
    out << param.content;
  }
  // Set up before the file is read, so that the report made while reading falls within the
  // capture.
  engine::LogCapture log;
  ui_test::UiScreen screen(1280, 720);
  const std::string file = (dir.path() / "sheets.json").string();
  const RiddleSheetFile read = ReadRiddleSheets(dir.path() / "sheets.json");
  // Stops here when nothing was reported, since the failure message of the next expectation takes
  // the first error.
  ASSERT_FALSE(read.errors.empty());
  const std::string expected = file + ": " + param.message;
  // Searches the whole list instead of comparing the first error, because one file can cause
  // several: an unknown key is reported beside the entries that are missing.
  EXPECT_NE(std::find(read.errors.begin(), read.errors.end(), expected), read.errors.end())
      << "got: " << read.errors.front();
  EXPECT_TRUE(log.Contains(expected));

  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Sheets", UiStyle::kOrderMessage);
  // The same index picks the entry that was read and the name the objects are built under, so the
  // order of the sheets has to follow the Nazo values.
  const auto index = static_cast<std::size_t>(param.broken);
  const std::string name = RiddleSheetName(static_cast<int>(index));
  engine::GameObject& sheet = BuildRiddleSheet(canvas, name, read.sheets[index], screen.skin());
  sheet.SetActive(true);
  const engine::CapturedFrame frame = screen.Capture(std::string("sheet-broken-") + param.name + ".png");
  // For UnknownName the log holds the complaint about "Nazo12_Moon", while the sheet of
  // Nazo3_ChgSign says that it has no entry. In the cases with an empty `shown` both texts are the
  // same.
  const std::string shown = param.shown.empty() ? expected : file + ": " + param.shown;
  EXPECT_EQ(ui_test::TextOf(screen.scene(), name + "Error"), shown);
  engine::GameObject& error = Find(screen.scene(), name + "Error");
  // Having the text set is not enough: the red pixels prove that it was drawn, and the next check
  // that its box stays within the paper.
  EXPECT_GT(CountPixels(frame, RectOf(error), UiStyle::kRed), 50) << "the message is drawn";
  EXPECT_TRUE(Inside(RectOf(error), RectOf(Find(screen.scene(), name + "Paper"))));
}

// When the file as a whole cannot be used, the sheet looked at is a free choice. NotJson mentions
// Nazo1_AddTalk but is checked on Nazo5_StpTree, which has to show the same report.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSheetsTest,
    ::testing::Values(
        BrokenCase{"Missing", "<none>", Nazo::Nazo1_AddTalk, "cannot be read", ""},
        BrokenCase{"NotJson", "{ \"Nazo1_AddTalk\": ", Nazo::Nazo5_StpTree, "is not valid JSON", ""},
        BrokenCase{"NotAnObject", "[1, 2]", Nazo::Nazo2_DelRock, "must be an object keyed by the Nazo names", ""},
        BrokenCase{"NoEntry", "{}", Nazo::Nazo11_BookShelf2, "no entry for Nazo11_BookShelf2", ""},
        BrokenCase{"UnknownName", "{ \"Nazo12_Moon\": {} }", Nazo::Nazo3_ChgSign,
                   "\"Nazo12_Moon\" is no riddle sheet (keys are the Nazo names)", "no entry for Nazo3_ChgSign"},
        BrokenCase{"LinesNotAList", "{ \"Nazo4_ChgRoad\": { \"title\": \"「え」\", \"lines\": \"ROAD\" } }",
                   Nazo::Nazo4_ChgRoad, "Nazo4_ChgRoad: \"lines\" must be a list of texts", ""},
        BrokenCase{
            "UnknownColour",
            "{ \"Nazo2_DelRock\": { \"title\": \"「」\", \"lines\": [\"DEL\"], \"words\": { \"DEL\": \"pink\" } } }",
            Nazo::Nazo2_DelRock,
            "Nazo2_DelRock: the colour of \"DEL\" is not one of red, blue, ochre, green, purple, ink", ""},
        BrokenCase{"ScaleNotANumber",
                   "{ \"Nazo9_OldPaper\": { \"title\": \"「」\", \"lines\": [\"BUGY\"], \"scale\": \"big\" } }",
                   Nazo::Nazo9_OldPaper, "Nazo9_OldPaper: \"scale\" must be a whole number 1..6", ""},
        BrokenCase{"TextTooSmall", "{ \"Nazo10_Mail\": { \"title\": \"「」\", \"lines\": [\"た\"], \"size\": 12 } }",
                   Nazo::Nazo10_Mail, "Nazo10_Mail: \"size\" must be 30..60", ""}),
    [](const auto& test) { return std::string(test.param.name); });

struct Screen {
  int width;
  int height;
};

class SheetScreenTest : public ::testing::TestWithParam<Screen> {};

// Every sheet as the player sees it: its text inside the paper, clear of the
// drawing, the command words drawn in their colours, at both window sizes.
TEST_P(SheetScreenTest, EverySheetFitsItsPaper) {
  const Screen size = GetParam();
  ui_test::UiScreen screen(size.width, size.height);
  NazoUIManager& manager = BuildRiddleSheets(screen.scene(), screen.skin());
  const RiddleSheetFile file = ReadRiddleSheets(AuthoredSheets());
  for (int index = 0; index < NazoUIManager::kSheetCount; ++index) {
    const std::string name = RiddleSheetName(index);
    SCOPED_TRACE(name);
    // Also runs before the first sheet is opened, so closing with nothing open has to be harmless.
    // From then on it puts away the sheet of the previous round.
    manager.Close();
    manager.Open(static_cast<Nazo>(index));
    const engine::CapturedFrame frame =
        screen.Capture("sheet-" + std::to_string(index) + "-" + std::to_string(size.width) + ".png");
    EXPECT_TRUE(ui_test::IsShown(screen.scene(), name));
    // Opening one sheet must leave the others hidden, so all of them are looked at in each round.
    for (int other = 0; other < NazoUIManager::kSheetCount; ++other) {
      if (other != index) {
        EXPECT_FALSE(ui_test::IsShown(screen.scene(), RiddleSheetName(other)));
      }
    }

    const float scale = static_cast<float>(size.width) / 1920.0f;
    const engine::Rect paper = RectOf(Find(screen.scene(), name + "Paper"));
    // The frame's border is given in art pixels and turned into canvas units here. It is taken off
    // on both sides, hence twice from the width and the height.
    const float border = static_cast<float>(UiStyle::kFrameBorder) * UiStyle::kArtPixel;
    const engine::Rect inside{paper.x + border, paper.y + border, paper.w - 2.0f * border, paper.h - 2.0f * border};
    EXPECT_TRUE(Inside(paper, {0.0f, 0.0f, 1920.0f, 1080.0f})) << "the paper is on screen";

    const auto& sheet = *file.sheets[static_cast<std::size_t>(index)].sheet;
    std::vector<engine::Rect> drawings;
    for (std::size_t d = 0; d < sheet.drawings.size(); ++d) {
      drawings.push_back(RectOf(Find(screen.scene(), name + "Drawing" + std::to_string(d))));
      EXPECT_TRUE(Inside(drawings.back(), inside)) << "drawing " << d;
    }
    // The title is checked in the same loop as the lines, under the object names "Title", "Line0",
    // "Line1" and so on, each after the sheet's name.
    std::vector<std::string> lines{"Title"};
    for (std::size_t l = 0; l < sheet.lines.size(); ++l) lines.push_back("Line" + std::to_string(l));
    for (const std::string& line : lines) {
      engine::GameObject& object = Find(screen.scene(), name + line);
      const RiddleSheetLine* laidOut = object.GetComponent<RiddleSheetLine>();
      ASSERT_NE(laidOut, nullptr);
      const engine::Rect box = RectOf(object);
      EXPECT_LE(laidOut->Width(), box.w) << line << " is wider than its room";
      // The title is centred in its box and the other lines start at its left edge. A title 400
      // wide in a box 600 wide at x = 100 starts at 200.
      const float start = line == "Title" ? box.x + (box.w - laidOut->Width()) / 2.0f : box.x;
      // Uses the width of the words, not of the box, so a box may reach under a drawing as long as
      // the letters stay clear of it.
      const engine::Rect text{start, box.y, laidOut->Width(), box.h};
      EXPECT_TRUE(Inside(text, inside)) << line << " spills out of the paper";
      for (const engine::Rect& drawing : drawings)
        EXPECT_FALSE(Overlap(text, drawing)) << line << " runs into the drawing";
      // The runs are laid out one by one but must add up to the line written in one piece. One
      // window pixel is allowed for each run, so a line of three runs may be off by three.
      EXPECT_NEAR(laidOut->Width() * scale, WholeLineWidth(object, scale), static_cast<float>(object.children().size()))
          << line << ": its coloured runs meet where the whole line's letters would";
      for (engine::GameObject* run : object.children()) {
        const auto* label = run->GetComponent<engine::UiText>();
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->fontSize(), UiStyle::kTextBody);
        // A run of blanks, such as the one between two command words, draws nothing, so there are
        // no pixels to count.
        if (label->text().find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_GT(CountPixels(frame, RectOf(*run), label->color()), 10)
            << "\"" << label->text() << "\" is drawn in its colour";
      }
    }
  }
}

// Opens a sheet from inside a frame's updates, as the message window does
// when a talk's last page is turned.
class OpensSheetInItsUpdate : public engine::Component {
 public:
  // Set by the test after the component is added. Until then Update does nothing.
  NazoUIManager* manager = nullptr;
  void Update() override {
    if (manager == nullptr) return;
    manager->Open(Nazo::Nazo2_DelRock);
    // Cleared after the first use, so later frames do not open the sheet again.
    manager = nullptr;
  }
};

TEST(SheetOpeningTest, ASheetOpenedDuringAFrameIsLaidOutBeforeThatFrameIsDrawn) {
  ui_test::UiScreen screen(1920, 1080);
  NazoUIManager& manager = BuildRiddleSheets(screen.scene(), screen.skin());
  screen.Step();
  // Added after one step has already run, so the opening can happen only inside the update of the
  // next step, the one whose layout is checked.
  screen.scene().CreateObject("Opener").AddComponent<OpensSheetInItsUpdate>().manager = &manager;
  screen.Step();
  const std::string name = RiddleSheetName(static_cast<int>(Nazo::Nazo2_DelRock));
  ASSERT_TRUE(ui_test::IsShown(screen.scene(), name));
  // The line "DEL（デリート）＝ けす　いわ ＝ ROCK": each run starts where the one before it ends.
  engine::GameObject& line = Find(screen.scene(), name + "Line1");
  // Sum of the widths so far, which is where the next run has to start. Runs 90 and 300 wide put
  // the first at 0, the second at 90 and a third at 390.
  float end = 0.0f;
  for (engine::GameObject* run : line.children()) {
    const auto* rect = run->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, end) << run->GetComponent<engine::UiText>()->text();
    end += rect->sizeDelta().x;
  }
  // Without this the loop would pass for a line with no runs, or with runs that were never given a
  // width.
  EXPECT_GT(end, 0.0f);
}

// A window size, the input that makes a device the one in use, and the words the line must then
// show.
struct DeviceCase {
  const char* name;
  int width;
  int height;
  std::function<void(ui_test::UiScreen&)> use;
  const char* line;
};

// Found by googletest through the argument's namespace. Without it a failing case would be printed
// as raw bytes, since the struct has no output operator.
void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name << " " << device.width; }

// Presses and releases with a step after each, so a frame sees the button down and none is left
// held for the rest of the test.
void UsePad(ui_test::UiScreen& screen) {
  screen.input().InjectGamepadButton(engine::GamepadButton::DPadLeft, true);
  screen.Step();
  screen.input().InjectGamepadButton(engine::GamepadButton::DPadLeft, false);
  screen.Step();
}

class SheetDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

// The rock's sheet tells how to open the console with the device in use, and
// the line still fits the paper with each device's words.
TEST_P(SheetDeviceTest, TheRocksSheetNamesTheButtonOfTheDeviceInUse) {
  const DeviceCase& device = GetParam();
  ui_test::UiScreen screen(device.width, device.height);
  NazoUIManager& manager = BuildRiddleSheets(screen.scene(), screen.skin());
  screen.Step();
  // The device is used before the sheet opens, so the line has to come out right at opening. A
  // change while it shows has its own test below.
  device.use(screen);
  manager.Open(Nazo::Nazo2_DelRock);
  const engine::CapturedFrame frame =
      screen.Capture(std::string("sheet-rock-") + device.name + "-" + std::to_string(device.width) + ".png");
  const std::string name = RiddleSheetName(static_cast<int>(Nazo::Nazo2_DelRock));
  engine::GameObject& line = Find(screen.scene(), name + "Line3");
  std::string shown;
  // Joins the runs, so the expectation does not depend on where the line is cut.
  for (engine::GameObject* run : line.children()) shown += run->GetComponent<engine::UiText>()->text();
  EXPECT_EQ(shown, device.line);
  const auto* laidOut = line.GetComponent<RiddleSheetLine>();
  // The width must belong to the words now shown. One still measured for another device's longer
  // or shorter text would miss by more than the pixel allowed per run.
  EXPECT_NEAR(laidOut->Width() * static_cast<float>(device.width) / 1920.0f,
              WholeLineWidth(line, static_cast<float>(device.width) / 1920.0f),
              static_cast<float>(line.children().size()))
      << "laid out for the words it shows";
  EXPECT_LE(laidOut->Width(), RectOf(line).w);
  EXPECT_GT(CountPixels(frame, RectOf(line), UiStyle::kInk), 10);
}

// Needs no parameter and so is a plain TEST. The parameterised suite is registered with the prefix
// "Devices/", which keeps the two apart.
TEST(SheetDeviceTest, AChangeOfDeviceWhileTheSheetShowsRewritesTheLine) {
  ui_test::UiScreen screen(1280, 720);
  NazoUIManager& manager = BuildRiddleSheets(screen.scene(), screen.skin());
  screen.TapKey(engine::Key::Left);
  manager.Open(Nazo::Nazo2_DelRock);
  screen.Step();
  const std::string line = RiddleSheetName(static_cast<int>(Nazo::Nazo2_DelRock)) + "Line3Run0";
  EXPECT_EQ(ui_test::TextOf(screen.scene(), line), "X キー で ひらいて うちこもう");
  // The sheet is neither closed nor opened again, so the new words can come only from the steps
  // taken in here.
  UsePad(screen);
  EXPECT_EQ(ui_test::TextOf(screen.scene(), line), "B ボタン で ひらいて うちこもう");
}

// The width is part of each test's name because "keys" and "gamepad" appear twice and googletest
// wants unique names: keys1280 and keys1920.
INSTANTIATE_TEST_SUITE_P(
    Devices, SheetDeviceTest,
    ::testing::Values(DeviceCase{"keys", 1280, 720, [](ui_test::UiScreen& screen) { screen.TapKey(engine::Key::Left); },
                                 "X キー で ひらいて うちこもう"},
                      DeviceCase{"keys", 1920, 1080,
                                 [](ui_test::UiScreen& screen) { screen.TapKey(engine::Key::Left); },
                                 "X キー で ひらいて うちこもう"},
                      DeviceCase{"gamepad", 1280, 720, UsePad, "B ボタン で ひらいて うちこもう"},
                      DeviceCase{"gamepad", 1920, 1080, UsePad, "B ボタン で ひらいて うちこもう"},
                      DeviceCase{"pointer", 1280, 720,
                                 [](ui_test::UiScreen& screen) {
                                   screen.ClickCanvas({960.0f, 540.0f});
                                 },
                                 "がめんの B ボタン で ひらいて うちこもう"}),
    [](const auto& test) { return std::string(test.param.name) + std::to_string(test.param.width); });

INSTANTIATE_TEST_SUITE_P(WindowSizes, SheetScreenTest, ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}),
                         [](const auto& test) { return std::to_string(test.param.width); });

}  // namespace
