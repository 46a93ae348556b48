/*
 * Compares the tutorials on a headless screen with the authored JSON, and tries the parser on
 * broken texts. TutorialPagesTest builds the pages and finds their parts by name, such as
 * Tutorial00Page1Heading; TutorialPromptTest adds the check that a page names the controls of the
 * device used last. The broken entries are checked twice, in the parsed book and on the screen
 * built from it. The remaining tests need no screen. A Return press turns the page and, on the
 * last one, ends the tutorial.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/DefaultBindings.h"
#include "engine/render/UiImage.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/SideWindows.h"
#include "game/ui/tutorial/TutorialController.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialPageTexts.h"
#include "game/ui/tutorial/TutorialPages.h"

namespace {

using App::scripts::Tutorial::TutorialBook;
using App::scripts::Tutorial::TutorialManager;
using App::scripts::UI::PromptAction;
using engine::InputDevice;
using Tutorial = TutorialManager::Tutorial;
namespace ButtonPrompt = App::scripts::UI::ButtonPrompt;

std::string NameOf(Tutorial tutorial) { return Brindle::Utility::ToString(tutorial); }

// Reads the shipped file directly with the JSON library, so that the expected pages do not come
// from the parser under test.
nlohmann::json AuthoredPages() {
  std::ifstream in(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/ui/tutorials.json");
  return nlohmann::json::parse(in);
}

// The game's tutorials built on a headless screen, with the desktop controls bound.
class TutorialPagesTest : public ::testing::Test {
 public:
  // The defaults let googletest construct the fixture without arguments. The members are public
  // because the steps of DeviceStep reach them through a TutorialPagesTest reference, which
  // protected access would not allow even from a derived test.
  explicit TutorialPagesTest(int width = 1920, int height = 1080) : screen_(width, height) {
    engine::BindDefaultActions(screen_.input());
    engine::Scene::ConstructionBatch batch(screen_.scene());
    manager_ = &App::scripts::UI::BuildTutorials(screen_.scene(), screen_.skin());
  }

  void Play(Tutorial tutorial) {
    manager_->Play(tutorial, [] {});
    screen_.Step();
  }

  // The tutorial's page shown now, 1-based (0: none).
  int ShownPage(Tutorial tutorial) {
    engine::GameObject* object = screen_.scene().FindObject(NameOf(tutorial));
    int number = 0;
    // A page's number is its place among the tutorial's children, so the children have to be the
    // pages, in order.
    for (engine::GameObject* page : object->children()) {
      ++number;
      // Asks for the whole chain of parents too: a page left active under a closed tutorial does
      // not count, and the result is 0.
      if (page->activeInHierarchy()) return number;
    }
    return 0;
  }

  std::string Text(const std::string& name) { return ui_test::TextOf(screen_.scene(), name); }

  void PressPad(engine::GamepadButton button) {
    screen_.input().InjectGamepadButton(button, true);
    screen_.Step();
    screen_.input().InjectGamepadButton(button, false);
    screen_.Step();
  }

  ui_test::UiScreen screen_;
  TutorialManager* manager_ = nullptr;
};

// The authored pages a player sees now: a page waiting for a window still to come is left out.
nlohmann::json ShownAuthoredPages(const nlohmann::json& pages) {
  nlohmann::json shown = nlohmann::json::array();
  for (const nlohmann::json& page : pages) {
    // A page without waitsFor is kept. Where the field exists it must hold the name of a
    // SideWindow, as the converted value is used without a further check.
    const auto waitsFor = page.find("waitsFor");
    if (waitsFor == page.end() || App::scripts::UI::IsBuilt(*Brindle::Utility::FromString<App::scripts::UI::SideWindow>(
                                      waitsFor->get<std::string>()))) {
      shown.push_back(page);
    }
  }
  return shown;
}

TEST_F(TutorialPagesTest, PagesComeInTheAuthoredCountAndOrder) {
  const nlohmann::json authored = AuthoredPages();
  for (const auto& entry : Brindle::Utility::EnumTable<Tutorial>()) {
    const nlohmann::json pages = ShownAuthoredPages(authored.at(std::string(entry.name)));
    // Two pages are the least, which the replay test relies on when it turns each tutorial to its
    // page 2.
    ASSERT_GE(pages.size(), 2u) << entry.name;
    Play(entry.value);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const std::string name = std::string(entry.name) + "Page" + std::to_string(page + 1);
      EXPECT_EQ(ShownPage(entry.value), static_cast<int>(page + 1)) << name;
      EXPECT_EQ(Text(name + "Heading"), pages[page].at("heading").get<std::string>()) << name;
      // The total counts the pages shown, not the ones authored: with four authored and one left
      // out, the first page reads "1 / 3".
      EXPECT_EQ(Text(name + "Mark"), std::to_string(page + 1) + " / " + std::to_string(pages.size())) << name;
      // Also pressed on the last page, where it closes the tutorial; the checks after the loop
      // depend on that press.
      screen_.TapKey(engine::Key::Return);
    }
    EXPECT_FALSE(manager_->IsPlaying()) << entry.name << " ends on the press after its last page";
    EXPECT_FALSE(ui_test::IsShown(screen_.scene(), "TutorialFade"));
  }
}

TEST_F(TutorialPagesTest, AReplayOfAnyTutorialStartsAtItsFirstPage) {
  for (const auto& entry : Brindle::Utility::EnumTable<Tutorial>()) {
    Play(entry.value);
    screen_.TapKey(engine::Key::Return);
    ASSERT_EQ(ShownPage(entry.value), 2) << entry.name;
    // Plays the tutorial again while its second page is still open, so Play itself has to go back
    // to the first page without an end in between.
    manager_->Play(entry.value, [] {});
    screen_.Step();
    EXPECT_EQ(ShownPage(entry.value), 1) << entry.name;
    EXPECT_TRUE(ui_test::IsShown(screen_.scene(), "TutorialFade"));
  }
}

// One use of a device and what has to be on show after it. use takes the fixture as its argument,
// so the steps can be written as a table before they are run.
struct DeviceStep {
  std::string what;
  std::function<void(TutorialPagesTest&)> use;
  InputDevice device;
  int page;  // Tutorial00's page shown afterwards
};

// A sequence of devices used while Tutorial00 is shown: each time, the shown
// page's texts and drawings name the controls of the device used last.
class TutorialPromptTest : public TutorialPagesTest {
 protected:
  // Looks for the control's words for the device in the body and the hint, makes sure the body
  // names no other device's, and compares the drawn control's sprite and label with what
  // ButtonPrompt gives.
  void Expect(const DeviceStep& step) {
    SCOPED_TRACE(step.what);
    ASSERT_EQ(ShownPage(Tutorial::Tutorial00), step.page);
    const std::string page = "Tutorial00Page" + std::to_string(step.page);
    // Page 1 is about moving and page 2 about the A button. Any number but 1 is taken for page 2,
    // so steps have to stay on these two pages.
    const PromptAction asked = step.page == 1 ? PromptAction::Move : PromptAction::A;
    EXPECT_NE(Text(page + "Body").find(ButtonPrompt::Text(asked, step.device)), std::string::npos)
        << Text(page + "Body");
    EXPECT_EQ(Text(page + "Hint"), ButtonPrompt::Text(PromptAction::Next, step.device) + " で つぎへ");
    // The step's own device is part of this loop as well, and the skip below covers it, since a
    // text contains itself.
    for (InputDevice other : ButtonPrompt::kDevices) {
      // ("A ボタン" is also part of "がめんの A ボタン".)
      if (ButtonPrompt::Text(asked, step.device).find(ButtonPrompt::Text(asked, other)) != std::string::npos) continue;
      EXPECT_EQ(Text(page + "Body").find(ButtonPrompt::Text(asked, other)), std::string::npos) << Text(page + "Body");
    }
    // The first picture of page 1 is the moving control, the last of page 2 the A button.
    const std::string cap = page + (step.page == 1 ? "Picture0" : "Picture3");
    engine::GameObject* drawn = screen_.scene().FindObject(cap);
    // Stops here if the picture is missing, because the next lines use the pointer.
    ASSERT_NE(drawn, nullptr) << cap;
    EXPECT_EQ(drawn->GetComponent<engine::UiImage>()->sprite(),
              screen_.skin().Ui(ButtonPrompt::Cap(asked, step.device).frame));
    EXPECT_EQ(Text(cap + "Label"), ButtonPrompt::Cap(asked, step.device).label);
  }
};

TEST_F(TutorialPromptTest, ThePromptsFollowTheDeviceUsedLast) {
  // The order matters, as each step starts from what the one before left. After the first, every
  // step uses another device than its predecessor, so a prompt that failed to change would be
  // noticed. The click is also the pointer's way to turn the page, so from there on page 2 is
  // expected.
  const std::vector<DeviceStep> steps{
      {"before anything is used", [](auto&) {}, InputDevice::Pointer, 1},
      {"an arrow key", [](auto& t) { t.screen_.TapKey(engine::Key::Left); }, InputDevice::Keyboard, 1},
      {"the pad's B", [](auto& t) { t.PressPad(engine::GamepadButton::B); }, InputDevice::Gamepad, 1},
      {"X on the keyboard", [](auto& t) { t.screen_.TapKey(engine::Key::X); }, InputDevice::Keyboard, 1},
      {"the left stick",
       [](auto& t) {
         t.screen_.input().InjectLeftStick({0.9f, 0.0f});
         t.screen_.Step();
         // Lets the stick go after one step, so that it is not still held while the following
         // steps use other devices.
         t.screen_.input().InjectLeftStick({});
       },
       InputDevice::Gamepad, 1},
      {"a click, which turns the page",
       [](auto& t) {
         t.screen_.ClickCanvas({960.0f, 540.0f});
       },
       InputDevice::Pointer, 2},
      {"the arrow key on the next page", [](auto& t) { t.screen_.TapKey(engine::Key::Up); }, InputDevice::Keyboard, 2},
      {"the pad's Y", [](auto& t) { t.PressPad(engine::GamepadButton::Y); }, InputDevice::Gamepad, 2},
  };
  Play(Tutorial::Tutorial00);
  for (const DeviceStep& step : steps) {
    step.use(*this);
    Expect(step);
  }
}

TEST_F(TutorialPromptTest, AReplayShowsTheDeviceOfNowNotOfLastTime) {
  // The key is pressed before Play, so the first page has to take up the device at once and not
  // wait for an input of its own.
  screen_.TapKey(engine::Key::Left);
  Play(Tutorial::Tutorial00);
  Expect({"keyboard", {}, InputDevice::Keyboard, 1});
  // Three presses have to lead past the last page, so Tutorial00 can show three pages at most;
  // with a fourth the assertion below fails.
  screen_.TapKey(engine::Key::Return);
  screen_.TapKey(engine::Key::Return);
  screen_.TapKey(engine::Key::Return);
  ASSERT_FALSE(manager_->IsPlaying());
  // The device changes while no tutorial is open. The replay must therefore ask for the current
  // device instead of keeping the texts from its first showing.
  PressPad(engine::GamepadButton::B);
  Play(Tutorial::Tutorial00);
  Expect({"gamepad", {}, InputDevice::Gamepad, 1});
}

// A text for the parser and where its message must appear. page counts from 1, and what serves as
// the test's name and in the picture's file name.
struct BrokenPageCase {
  std::string what;
  std::string json;
  Tutorial tutorial;
  int page;
  std::string message;
};

// Prints the short name in place of the whole JSON text when a case fails.
void PrintTo(const BrokenPageCase& broken, std::ostream* out) { *out << broken.what; }

class TutorialBrokenPagesTest : public ::testing::TestWithParam<BrokenPageCase> {};

// A broken entry becomes a page that says what is wrong and where; the rest is kept.
TEST_P(TutorialBrokenPagesTest, TheBrokenEntryShowsItsMessageAndTheRestIsKept) {
  const BrokenPageCase& broken = GetParam();
  const TutorialBook book = App::scripts::Tutorial::ParseTutorialPages(broken.json, "tutorials.json");
  // Checked for all tutorials, not just the broken one, since a tutorial without a page would have
  // nothing to show when played.
  for (const auto& pages : book) ASSERT_FALSE(pages.empty()) << "every tutorial keeps a page";
  const auto& pages = book[static_cast<std::size_t>(broken.tutorial)];
  ASSERT_GE(pages.size(), static_cast<std::size_t>(broken.page));
  // The book's list counts from 0 and the case from 1, so page 2 is entry 1.
  EXPECT_EQ(pages[static_cast<std::size_t>(broken.page - 1)].error, broken.message);

  ui_test::UiScreen screen(1280, 720);
  TutorialManager* manager = nullptr;
  {
    // The batch ends with this block, before Play and the first step; manager is declared outside
    // because it is used after it.
    engine::Scene::ConstructionBatch batch(screen.scene());
    manager = &App::scripts::UI::BuildTutorials(screen.scene(), screen.skin(), book);
  }
  manager->Play(broken.tutorial, [] {});
  screen.Step();
  // One press fewer than the page's number: none for page 1, one for page 2.
  for (int page = 1; page < broken.page; ++page) screen.TapKey(engine::Key::Return);
  const std::string name = NameOf(broken.tutorial) + "Page" + std::to_string(broken.page);
  // The parser's message has to reach the player's eye unchanged, as the body of the page that
  // replaces the broken one.
  EXPECT_EQ(ui_test::TextOf(screen.scene(), name + "Body"), broken.message);
  EXPECT_EQ(ui_test::TextOf(screen.scene(), name + "Heading"), "ページを よみこめません");
  screen.Capture("tutorials/broken-" + broken.what + ".png");
  screen.TapKey(engine::Key::Return);
}

// One heading and one line, a page the parser accepts, used to fill the tutorials a case is not
// about.
const std::string kGoodTutorial = R"([{"heading": "h", "lines": ["l"]}])";
// Puts the given JSON in as Tutorial00 and keeps the three others good, so that an error can come
// from nowhere but Tutorial00.
std::string WithTutorial00(const std::string& pages) {
  return R"({"Tutorial00": )" + pages + R"(, "Tutorial01": )" + kGoodTutorial + R"(, "Tutorial02": )" + kGoodTutorial +
         R"(, "Tutorial03": )" + kGoodTutorial + "}";
}

// Text that is no JSON at all spoils the whole book, which is why NotJson looks at Tutorial02
// although the text breaks off inside Tutorial00. Its {"Tutorial00": [ has 16 characters, so the
// end is met at column 17. That part of the message is the JSON library's own wording and changes
// with it. In NoHeading the first page is good, so the message also has to count pages correctly.
INSTANTIATE_TEST_SUITE_P(
    Entries, TutorialBrokenPagesTest,
    ::testing::Values(
        BrokenPageCase{"NotJson", "{\"Tutorial00\": [", Tutorial::Tutorial02, 1,
                       "tutorials.json: cannot be read: [json.exception.parse_error.101] parse error at line 1, column "
                       "17: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
                       "literal"},
        BrokenPageCase{"NotAnObject", "[1, 2]", Tutorial::Tutorial00, 1,
                       "tutorials.json: must be an object of tutorials"},
        BrokenPageCase{"MissingTutorial",
                       R"({"Tutorial00": )" + kGoodTutorial + R"(, "Tutorial01": )" + kGoodTutorial +
                           R"(, "Tutorial03": )" + kGoodTutorial + "}",
                       Tutorial::Tutorial02, 1, "tutorials.json: Tutorial02: the tutorial is missing"},
        BrokenPageCase{"NoPages", WithTutorial00("[]"), Tutorial::Tutorial00, 1,
                       "tutorials.json: Tutorial00: must be a list of one page or more"},
        BrokenPageCase{"NoHeading", WithTutorial00(R"([{"heading": "a", "lines": ["b"]}, {"lines": ["c"]}])"),
                       Tutorial::Tutorial00, 2, "tutorials.json: Tutorial00 page 2: \"heading\" is missing"},
        BrokenPageCase{"TooManyLines", WithTutorial00(R"([{"heading": "a", "lines": ["1", "2", "3", "4", "5"]}])"),
                       Tutorial::Tutorial00, 1,
                       "tutorials.json: Tutorial00 page 1: \"lines\" must be a list of 1 to 4 texts"},
        BrokenPageCase{"UnknownPrompt", WithTutorial00(R"([{"heading": "a", "lines": ["{Jump} で とぶ"]}])"),
                       Tutorial::Tutorial00, 1,
                       "tutorials.json: Tutorial00 page 1: \"lines\" names the unknown control {Jump}"},
        BrokenPageCase{"PictureWithoutPlace",
                       WithTutorial00(R"([{"heading": "a", "lines": ["b"], "pictures": [{"prompt": "A"}]}])"),
                       Tutorial::Tutorial00, 1,
                       "tutorials.json: Tutorial00 page 1: a picture needs \"at\": [x, y] in whole art pixels"},
        BrokenPageCase{
            "UnknownPromptPicture",
            WithTutorial00(R"([{"heading": "a", "lines": ["b"], "pictures": [{"prompt": "Jump", "at": [0, 0]}]}])"),
            Tutorial::Tutorial00, 1,
            "tutorials.json: Tutorial00 page 1: \"prompt\" names the unknown control \"Jump\""},
        BrokenPageCase{
            "UnknownLabelFrame",
            WithTutorial00(
                R"([{"heading": "a", "lines": ["b"], "pictures": [{"label": "c", "frame": "box", "at": [0, 0]}]}])"),
            Tutorial::Tutorial00, 1,
            "tutorials.json: Tutorial00 page 1: a label's \"frame\" must be frame_window, frame_plate, "
            "frame_button or frame_paper"},
        BrokenPageCase{
            "SpriteWithoutAtlas",
            WithTutorial00(R"([{"heading": "a", "lines": ["b"], "pictures": [{"sprite": "rock", "at": [0, 0]}]}])"),
            Tutorial::Tutorial00, 1, "tutorials.json: Tutorial00 page 1: \"sprite\" must be \"atlas:frame\""},
        BrokenPageCase{
            "WaitsForNoWindow", WithTutorial00(R"([{"heading": "a", "lines": ["b"], "waitsFor": "Compass"}])"),
            Tutorial::Tutorial00, 1, "tutorials.json: Tutorial00 page 1: \"waitsFor\" must be MemoPad or ItemWindow"}),
    [](const auto& shown) { return shown.param.what; });

// A page on a window still to come is kept but not shown; one on a window the game has shows.
TEST(TutorialPagesFileTest, PagesWaitingForAWindowStillToComeAreLeftOut) {
  const TutorialBook book = App::scripts::Tutorial::ParseTutorialPages(
      WithTutorial00(R"([{"heading": "a", "lines": ["1"]}, {"heading": "memo", "lines": ["2"], "waitsFor": "MemoPad"},
                         {"heading": "item", "lines": ["3"], "waitsFor": "ItemWindow"}, {"heading": "b", "lines": ["4"]}])"),
      "tutorials.json");
  // The parsed book still has all four pages, waiting ones included; it is ShownPages that drops
  // them.
  const auto& authored = book[static_cast<std::size_t>(Tutorial::Tutorial00)];
  ASSERT_EQ(authored.size(), 4u);
  EXPECT_EQ(authored[1].waitsFor, App::scripts::UI::SideWindow::MemoPad);
  EXPECT_EQ(authored[2].waitsFor, App::scripts::UI::SideWindow::ItemWindow);
  // Asks IsBuilt instead of fixing a list, so the test holds whichever windows the game has: with
  // the memo pad alone, the result is a, memo, b.
  std::vector<std::string> expected{"a"};
  if (App::scripts::UI::IsBuilt(App::scripts::UI::SideWindow::MemoPad)) expected.emplace_back("memo");
  if (App::scripts::UI::IsBuilt(App::scripts::UI::SideWindow::ItemWindow)) expected.emplace_back("item");
  expected.emplace_back("b");
  std::vector<std::string> shown;
  for (const auto& page : App::scripts::Tutorial::ShownPages(authored)) shown.push_back(page.heading);
  EXPECT_EQ(shown, expected);
}

// The dial riddle's tutorial shows what the wheels need, and of the memo pad
// and the item window exactly those the game has.
TEST(TutorialPagesFileTest, TheDialRiddlesTutorialExplainsTheWheels) {
  const TutorialBook book =
      App::scripts::Tutorial::LoadTutorialPages(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/ui/tutorials.json");
  std::string shown;
  for (const auto& page : App::scripts::Tutorial::ShownPages(book[static_cast<std::size_t>(Tutorial::Tutorial03)])) {
    // A page with an error says what went wrong instead of explaining the wheels, so it would make
    // the search below meaningless.
    ASSERT_EQ(page.error, "");
    // The lines still hold their marks, such as {Turn}, and not a device's words, so the search
    // does not depend on the device. The line break keeps the end of one line and the start of the
    // next from forming a match.
    for (const std::string& line : page.lines) shown += line + "\n";
  }
  for (const char* control : {"{Turn}", "{Pick}", "{Confirm}", "{Leave}"}) {
    EXPECT_NE(shown.find(control), std::string::npos) << control;
  }
  const std::pair<const char*, App::scripts::UI::SideWindow> promises[] = {
      {"{Item}", App::scripts::UI::SideWindow::ItemWindow}, {"メモ", App::scripts::UI::SideWindow::MemoPad}};
  for (const auto& [promise, window] : promises) {
    // Both sides must agree, so naming a window the game lacks fails just as leaving out one it
    // has.
    EXPECT_EQ(shown.find(promise) != std::string::npos, App::scripts::UI::IsBuilt(window)) << promise;
  }
}

TEST(TutorialPagesFileTest, AMissingFileGivesEveryTutorialAPageSayingSo) {
  // Even without a file the book has an entry for each tutorial, and each holds a single page that
  // carries the message.
  const TutorialBook book = App::scripts::Tutorial::LoadTutorialPages("/nonexistent/tutorials.json");
  for (const auto& pages : book) {
    ASSERT_EQ(pages.size(), 1u);
    // The message starts with the bare file name and ends with the full path as it was asked for.
    EXPECT_EQ(pages[0].error, "tutorials.json: cannot be read (/nonexistent/tutorials.json)");
  }
}

TEST(TutorialPagesFileTest, ADeviceIsRefusedInsteadOfReadForEver) {
  // Reading /dev/zero never reaches an end, so the kind of file has to be checked before its
  // contents are read.
  const TutorialBook book = App::scripts::Tutorial::LoadTutorialPages("/dev/zero");
  for (const auto& pages : book) {
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].error, "zero: is not a regular file (a folder, device or pipe is never read) (/dev/zero)");
  }
}

}  // namespace
