/*
 * Drives the real item window on a test screen, through clicks, keys and pad buttons, and checks
 * which sheet it shows, when it closes and what it logs. ItemWindowScreen builds the window next
 * to the analytics objects; a test calls Open() with the held slots, acts, then reads the result
 * back through Shown(), Reports() and the count of ends. Shown() looks at objects in the scene by
 * name, and Reports() reads the captured log from the mark that Open() sets, so both need Open()
 * to have run first. The later tests compare the sheets' texts with separately built riddle sheets
 * and measure rectangles and pixels at two window sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/Flag.h"
#include "game/system/Nazo.h"
#include "game/ui/item/ItemIconUI.h"
#include "game/ui/item/ItemWindowBuilder.h"
#include "game/ui/item/ItemWindowUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/riddle/RiddleSheetBuilder.h"
#include "game/ui/riddle/RiddleSheetData.h"

namespace {

using App::scripts::UI::NazoUIManager;
using engine::GamepadButton;
using engine::Key;
using ui_test::IsShown;

// Taken from the riddle manager, so the loops over slots follow the number of sheets. Slot numbers
// written out in the tests must stay below it, since Open() uses them as indexes without a check.
constexpr int kItemWindowSlots = NazoUIManager::kSheetCount;
// Reports() keeps the log lines that begin with exactly this text and cuts it off, so it has to
// match the logged wording to the last space.
constexpr std::string_view kItemWindowTrack = "[GoogleAnalytics] Track : ";

// What the player uses to step: the arrows on screen, the keys or a pad.
enum class ItemWindowDevice { Pointer, Keys, Tab, Pad, Shoulders };

// The item window on a screen, with analytics whose reports are only logged.
class ItemWindowScreen {
 public:
  ItemWindowScreen() : ItemWindowScreen(1920, 1080) {}
  ItemWindowScreen(int width, int height) : screen(width, height) {
    engine::Scene& scene = screen.scene();
    {
      // The inner scope ends the batch before the first Step(), so the analytics objects and the
      // window are all in place when the first frame runs.
      engine::Scene::ConstructionBatch batch(scene);
      engine::GameObject& analytics = scene.CreateObject("GoogleAnalytics");
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsManager>();
      window = &App::scripts::UI::BuildItemWindow(scene, screen.skin());
    }
    screen.Step();
  }

  // Opens with the slots of `held` held; counts the ends.
  void Open(const std::vector<int>& held) {
    // One flag per slot, all cleared first: for `held` {2, 7} just entries 2 and 7 become true,
    // and for {} none does.
    ItemWindowUI::Arg arg;
    arg.HaveItemList.assign(kItemWindowSlots, false);
    for (const int slot : held) arg.HaveItemList[static_cast<std::size_t>(slot)] = true;
    // The mark is taken before the window opens, so anything the opening itself logs would turn up
    // in Reports(). A second Open() moves it on and leaves the earlier events out.
    reportsFrom = log.Lines().size();
    // The callback keeps a pointer to this object, so the object must stay where it is while the
    // window can still end.
    window->Open([this] { ++ended; }, std::move(arg));
    screen.Step();
  }

  // Moves the display once, forward or back, by the given device. The Keys, Tab, Pad and Shoulders
  // cases go through the input, while Pointer clicks the arrow objects by name.
  void Step(ItemWindowDevice device, bool forward) {
    switch (device) {
      case ItemWindowDevice::Pointer:
        screen.ClickObject(forward ? "ItemWindowRightButton" : "ItemWindowLeftButton");
        break;
      case ItemWindowDevice::Keys:
        screen.TapKey(forward ? Key::Right : Key::Left);
        break;
      case ItemWindowDevice::Tab:
        // Shift is held around the Tab to turn it backwards and let go afterwards; left down, it
        // would turn the next forward Tab into a backward one.
        if (!forward) screen.input().InjectKey(Key::LeftShift, true);
        screen.TapKey(Key::Tab);
        if (!forward) screen.input().InjectKey(Key::LeftShift, false);
        break;
      case ItemWindowDevice::Pad:
        TapPad(forward ? GamepadButton::DPadRight : GamepadButton::DPadLeft);
        break;
      case ItemWindowDevice::Shoulders:
        TapPad(forward ? GamepadButton::RightShoulder : GamepadButton::LeftShoulder);
        break;
    }
  }

  // The press and the release get a frame each. Without a frame in between, the window could not
  // see the button go down, and without the release a second tap would not be a new press.
  void TapPad(GamepadButton button) {
    screen.input().InjectGamepadButton(button, true);
    screen.Step();
    screen.input().InjectGamepadButton(button, false);
    screen.Step();
  }

  // The slot whose frame and sheet are shown, checking that no other one is; -1 for none.
  int Shown() {
    // An optional keeps "nothing seen yet" apart from slot 0, which is a valid answer.
    std::optional<int> shown;
    for (int slot = 0; slot < kItemWindowSlots; ++slot) {
      const bool framed = IsShown(screen.scene(), "ItemIcon" + std::to_string(slot) + "Frame");
      const bool sheet = IsShown(screen.scene(), "ItemSheet" + std::to_string(slot));
      // EXPECT and not ASSERT in here: a fatal assertion returns without a value, which a function
      // returning int does not allow.
      EXPECT_EQ(framed, sheet) << "slot " << slot << ": the frame and the sheet go together";
      if (!sheet) continue;
      EXPECT_FALSE(shown.has_value()) << "two sheets at once: " << *shown << " and " << slot;
      shown = slot;
    }
    // The window's own index must agree with what is on the screen, and that includes -1 when no
    // sheet is shown.
    EXPECT_EQ(window->Index(), shown.value_or(-1));
    return shown.value_or(-1);
  }

  // The analytics events since the window was opened: "<category> / <label> | <action> \ <value>".
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    const std::vector<std::string> lines = log.Lines();
    for (std::size_t index = reportsFrom; index < lines.size(); ++index) {
      if (!lines[index].starts_with(kItemWindowTrack)) continue;
      std::string event = lines[index].substr(kItemWindowTrack.size());
      while (!event.empty() && event.back() == ' ') event.pop_back();
      reports.push_back(event);
    }
    return reports;
  }

  // Members are built in this order and destroyed in reverse, so the log exists before the screen
  // does and outlives it.
  engine::LogCapture log;
  ui_test::UiScreen screen;
  // Set by the constructor from the reference BuildItemWindow returns; not owned here.
  ItemWindowUI* window = nullptr;
  // Runs on across openings: Open() does not reset it.
  int ended = 0;
  std::size_t reportsFrom = 0;
};

// `what` becomes the end of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct ItemWindowStepCase {
  const char* what;
  ItemWindowDevice device;
};

class ItemWindowStepTest : public ::testing::TestWithParam<ItemWindowStepCase> {};

// Sheets 2 and 7 held: the first held is on display, the arrows skip the
// slots not held and wrap round both ways, by every device.
TEST_P(ItemWindowStepTest, ArrowsSkipTheSlotsNotHeldAndWrap) {
  ItemWindowScreen items;
  items.Open({2, 7});
  EXPECT_EQ(items.Shown(), 2);
  // Forward from 2 passes 3 to 6 and lands on 7; forward again runs off the end and comes round to
  // 2. The two steps back take the same path in reverse, wrapping first.
  items.Step(GetParam().device, true);
  EXPECT_EQ(items.Shown(), 7);
  items.Step(GetParam().device, true);
  EXPECT_EQ(items.Shown(), 2);
  items.Step(GetParam().device, false);
  EXPECT_EQ(items.Shown(), 7);
  items.Step(GetParam().device, false);
  EXPECT_EQ(items.Shown(), 2);
  // Stepping, even round the ends, must not close the window.
  EXPECT_EQ(items.ended, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, ItemWindowStepTest,
                         ::testing::Values(ItemWindowStepCase{"Arrows", ItemWindowDevice::Pointer},
                                           ItemWindowStepCase{"ArrowKeys", ItemWindowDevice::Keys},
                                           ItemWindowStepCase{"Tab", ItemWindowDevice::Tab},
                                           ItemWindowStepCase{"DPad", ItemWindowDevice::Pad},
                                           ItemWindowStepCase{"Shoulders", ItemWindowDevice::Shoulders}),
                         [](const auto& param) { return std::string(param.param.what); });

// With one slot held the search for the next one comes round to where it began, so 9 leads to 9
// and not to an empty display.
TEST(ItemWindowTest, ASingleSheetStaysOnDisplayBothWays) {
  ItemWindowScreen items;
  items.Open({9});
  EXPECT_EQ(items.Shown(), 9);
  items.Step(ItemWindowDevice::Pointer, true);
  EXPECT_EQ(items.Shown(), 9);
  items.Step(ItemWindowDevice::Pointer, false);
  EXPECT_EQ(items.Shown(), 9);
}

// Nothing held: empty slots that take no press, no sheet, arrows that do
// nothing, and a back button that still closes the window.
TEST(ItemWindowTest, NothingHeldShowsEmptySlotsAndBackStillCloses) {
  ItemWindowScreen items;
  items.Open({});
  EXPECT_EQ(items.Shown(), -1);
  EXPECT_TRUE(IsShown(items.screen.scene(), "ItemWindowEmpty"));
  for (int slot = 0; slot < kItemWindowSlots; ++slot) {
    EXPECT_FALSE(IsShown(items.screen.scene(), "ItemIcon" + std::to_string(slot) + "Picture")) << slot;
    const engine::GameObject* icon = items.screen.scene().FindObject("ItemIcon" + std::to_string(slot));
    // Fatal, because the next line reads through the pointer. The slot object must exist even when
    // its item is not held.
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetComponent<App::scripts::UI::ItemIconUI>()->IsItem()) << slot;
  }
  items.Step(ItemWindowDevice::Pointer, true);
  items.Step(ItemWindowDevice::Keys, false);
  EXPECT_EQ(items.Shown(), -1);
  // Steps that find no sheet to go to are not reported either.
  EXPECT_TRUE(items.Reports().empty());
  items.screen.ClickObject("ItemWindowBackButton");
  EXPECT_EQ(items.ended, 1);
  EXPECT_FALSE(items.window->IsOpen());
}

// A slot's press puts its sheet on display; a slot not held takes none.
TEST(ItemWindowTest, PressingAHeldSlotShowsItsSheet) {
  ItemWindowScreen items;
  items.Open({2, 7});
  EXPECT_TRUE(IsShown(items.screen.scene(), "ItemIcon7Picture"));
  EXPECT_FALSE(IsShown(items.screen.scene(), "ItemIcon4Picture"));
  EXPECT_FALSE(IsShown(items.screen.scene(), "ItemWindowEmpty"));
  items.screen.ClickObject("ItemIcon7");
  EXPECT_EQ(items.Shown(), 7);
  items.screen.ClickObject("ItemIcon4");
  EXPECT_EQ(items.Shown(), 7);
  // Exactly one event: the press on slot 4 changed nothing and left no report.
  EXPECT_EQ(items.Reports(), std::vector<std::string>{"Button / Tap | Game_Item \\ 7"});
}

// Opening reports nothing; each step, press and the close reports once, the
// step back after its sheet is shown.
TEST(ItemWindowTest, StepsPressesAndTheCloseAreReported) {
  ItemWindowScreen items;
  items.Open({2, 7});
  EXPECT_TRUE(items.Reports().empty()) << "the opening's own step is not reported";
  // Forward takes 2 to 7 and back takes 7 to 2. The expected values are 7 and 2, the slot arrived
  // at, not the one left.
  items.Step(ItemWindowDevice::Pointer, true);
  items.Step(ItemWindowDevice::Keys, false);
  items.screen.ClickObject("ItemIcon7");
  items.screen.ClickObject("ItemWindowBackButton");
  const std::vector<std::string> reports = items.Reports();
  // Fatal, since the lines below index the first four entries.
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0], "Button / Right | Game_Item \\ 7");
  EXPECT_EQ(reports[1], "Button / Left | Game_Item \\ 2");
  EXPECT_EQ(reports[2], "Button / Tap | Game_Item \\ 7");
  // Just the start is compared; the value after the label is left open.
  EXPECT_TRUE(reports[3].starts_with("Button / Close | Game_Item \\ ")) << reports[3];
  EXPECT_EQ(items.ended, 1);
}

// The window opens anew each time: the first held sheet, whatever was on display before.
TEST(ItemWindowTest, OpeningAgainStartsAtTheFirstHeldSheet) {
  ItemWindowScreen items;
  items.Open({2, 7});
  // Leaves 7 on display before closing. Slot 7 is held in the second opening too, so a remembered
  // position would show 7 where 5 is expected.
  items.Step(ItemWindowDevice::Keys, true);
  items.screen.ClickObject("ItemWindowBackButton");
  items.Open({5, 7});
  EXPECT_EQ(items.Shown(), 5);
  EXPECT_FALSE(IsShown(items.screen.scene(), "ItemIcon2Picture")) << "slot 2 is not held this time";
}

// Each case fills one of the two optionals and leaves the other empty, so the test makes a single
// press.
struct ItemWindowLeaveCase {
  const char* what;
  std::optional<Key> key;
  std::optional<GamepadButton> pad;
};

class ItemWindowLeaveTest : public ::testing::TestWithParam<ItemWindowLeaveCase> {};

TEST_P(ItemWindowLeaveTest, TheCancelKeysAndTheItemKeyGoBack) {
  ItemWindowScreen items;
  items.Open({2});
  if (GetParam().key) items.screen.TapKey(*GetParam().key);
  if (GetParam().pad) items.TapPad(*GetParam().pad);
  // One press ends the window exactly once.
  EXPECT_EQ(items.ended, 1);
  EXPECT_FALSE(items.window->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(EveryWayBack, ItemWindowLeaveTest,
                         ::testing::Values(ItemWindowLeaveCase{"Escape", Key::Escape, std::nullopt},
                                           ItemWindowLeaveCase{"X", Key::X, std::nullopt},
                                           ItemWindowLeaveCase{"Q", Key::Q, std::nullopt},
                                           ItemWindowLeaveCase{"PadB", std::nullopt, GamepadButton::B},
                                           ItemWindowLeaveCase{"PadY", std::nullopt, GamepadButton::Y}),
                         [](const auto& param) { return std::string(param.param.what); });

// Under a window over it (a dialog) its keys are not its own.
TEST(ItemWindowTest, KeysReachItOnlyWhenItIsTheTopWindow) {
  ItemWindowScreen items;
  items.Open({2, 7});
  engine::GameObject& canvas = App::scripts::UI::UiKit::MakeCanvas(items.screen.scene(), "ItemWindowTestCover",
                                                                   App::scripts::UI::UiStyle::kOrderDialog);
  engine::GameObject& cover = App::scripts::UI::UiKit::MakeStretched(canvas, "ItemWindowTestCoverWindow");
  cover.AddComponent<engine::UiOverlay>();
  // Gives the cover a frame before any key arrives.
  items.screen.Step();
  items.screen.TapKey(Key::Right);
  items.screen.TapKey(Key::Escape);
  EXPECT_EQ(items.Shown(), 2);
  EXPECT_TRUE(items.window->IsOpen());
  // With the cover inactive the same Right key that was ignored above now steps from 2 to 7, which
  // shows the cover was what held it back.
  cover.SetActive(false);
  items.screen.TapKey(Key::Right);
  EXPECT_EQ(items.Shown(), 7);
}

// Every text of a slot's sheet in building order.
std::vector<std::string> ItemWindowTextsUnder(const engine::GameObject& object) {
  std::vector<std::string> texts;
  for (const engine::UiText* text : object.GetComponentsInChildren<engine::UiText>(true)) {
    texts.push_back(text->text());
  }
  return texts;
}

// Each slot shows its riddle's sheet exactly as a talk shows it: the slots
// follow the item flags, the sheets follow the riddles.
TEST(ItemWindowTest, EachSlotShowsTheSheetOfItsItem) {
  ItemWindowScreen items;
  engine::Scene& scene = items.screen.scene();
  engine::GameObject& canvas = App::scripts::UI::UiKit::MakeCanvas(scene, "ItemWindowTestSheets", 0);
  App::scripts::UI::RiddleSheetFile file =
      App::scripts::UI::ReadRiddleSheets(items.screen.skin().ContentFile("sheets.json"));
  for (int slot = 0; slot < kItemWindowSlots; ++slot) {
    // Slot n stands for the flag n places after Item00_DelRock, so this relies on the item flags
    // being consecutive and in slot order.
    const auto flag = static_cast<Define::Flag>(static_cast<int>(Define::Flag::Item00_DelRock) + slot);
    const int nazo = static_cast<int>(NazoUIManager::ToNazo(flag));
    const engine::GameObject& talk =
        App::scripts::UI::BuildRiddleSheet(canvas, App::scripts::UI::RiddleSheetName(nazo),
                                           file.sheets[static_cast<std::size_t>(nazo)], items.screen.skin());
    // The window is never opened here: the sheets are compared as they were built.
    const engine::GameObject* shown = scene.FindObject("ItemSheet" + std::to_string(slot));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ItemWindowTextsUnder(*shown), ItemWindowTextsUnder(talk)) << "slot " << slot;
    // Two empty lists would also be equal, so the texts must be there at all.
    EXPECT_FALSE(ItemWindowTextsUnder(talk).empty());
  }
}

struct ItemWindowScreenSize {
  int width;
  int height;
};

class ItemWindowScreenshotTest : public ::testing::TestWithParam<ItemWindowScreenSize> {};

// Touching counts as inside: an inner rectangle may share an edge with the outer one.
bool ItemWindowInside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons, so rectangles that share just an edge do not overlap: one from x 0 to 10 and
// one starting at 10 are clear of each other.
bool ItemWindowOverlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The middle of the strip of a slot's ring above the slot (the rings of neighbours touch at their ends).
engine::Rect ItemWindowRingTop(const engine::Rect& ring) {
  // For a ring 120 by 120 this is a strip 40 wide and 10 high, starting 40 from the left at the
  // top edge.
  return {ring.x + ring.w / 3.0f, ring.y, ring.w / 3.0f, ring.h / 12.0f};
}

// Every sheet on display lies whole on the panel, clear of the arrows, the
// slots, the title and the back button; the framed slot is ringed in
// yellow; a slot not held is an empty slot; nothing lies under the left
// menu's column.
TEST_P(ItemWindowScreenshotTest, EverySheetSitsClearOfTheControls) {
  constexpr std::uint32_t kYellow = 0xFFF4D35Eu;
  const ItemWindowScreenSize size = GetParam();
  ItemWindowScreen items(size.width, size.height);
  // Slots 0 to 9 are held and slot 10 is left out on purpose, for the check at the end.
  items.Open({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  engine::Scene& scene = items.screen.scene();
  const engine::FrameLayout layout = items.screen.window().layout();
  // Looks the object up by name on each call, so it gives the rectangle as it is at that moment.
  const auto rect = [&](const std::string& name) { return ui_test::WindowRectOf(scene, layout, name); };
  const engine::Rect panel = rect("ItemWindowPanel");
  // The column is given in canvas units and converted, so that it can be compared with window
  // rectangles at either size.
  const engine::Rect column = layout.CanvasRectToWindow({0.0f, 0.0f, 234.0f, 1080.0f});
  std::vector<std::string> controls = {"ItemWindowLeftButton", "ItemWindowRightButton", "ItemWindowTitle",
                                       "ItemWindowBackButton"};
  // The frames stand for the slots here, as the ring is what comes nearest to the paper.
  for (int slot = 0; slot < kItemWindowSlots; ++slot) controls.push_back("ItemIcon" + std::to_string(slot) + "Frame");
  for (const std::string& control : controls) {
    EXPECT_TRUE(ItemWindowInside(rect(control), panel)) << control;
    EXPECT_FALSE(ItemWindowOverlap(rect(control), column)) << control << " lies under the left menu";
  }
  for (int slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    // Fatal, because the names and pixel checks below assume this slot's sheet is the one on
    // display.
    ASSERT_EQ(items.Shown(), slot);
    const engine::CapturedFrame frame =
        items.screen.Capture("item-window-" + std::to_string(slot) + "-" + std::to_string(size.width) + ".png");
    const engine::Rect paper = rect("ItemSheet" + std::to_string(slot) + "Paper");
    EXPECT_TRUE(ItemWindowInside(paper, panel));
    for (const std::string& control : controls) EXPECT_FALSE(ItemWindowOverlap(paper, rect(control))) << control;
    // The limit grows with the window: a paper of 400 by 300 needs more than 30000 white pixels.
    EXPECT_GT(ui_test::CountColour(frame, paper, ui_test::kPaperWhite), paper.w * paper.h / 4) << "the paper";
    EXPECT_GT(ui_test::CountColour(frame, paper, ui_test::kInk), 200) << "its lines";
    EXPECT_GT(
        ui_test::CountColour(frame, ItemWindowRingTop(rect("ItemIcon" + std::to_string(slot) + "Frame")), kYellow), 20);
    // The neighbour's strip must hold no yellow at all, so the ring marks one slot. After slot 9
    // the neighbour is slot 0.
    EXPECT_EQ(ui_test::CountColour(
                  frame, ItemWindowRingTop(rect("ItemIcon" + std::to_string((slot + 1) % 10) + "Frame")), kYellow),
              0);
    EXPECT_GT(ui_test::CountColour(frame, rect("ItemIcon" + std::to_string(slot) + "Picture"), ui_test::kInk), 30);
    // Moves to the next held slot for the next round; the step after slot 9 wraps to 0.
    items.Step(ItemWindowDevice::Keys, true);
  }
  EXPECT_FALSE(IsShown(scene, "ItemIcon10Picture")) << "the slot not held";
}

// Tests are named by width, as are the saved pictures, so two sizes of the same width would clash.
INSTANTIATE_TEST_SUITE_P(WindowSizes, ItemWindowScreenshotTest,
                         ::testing::Values(ItemWindowScreenSize{1280, 720}, ItemWindowScreenSize{1920, 1080}),
                         [](const auto& param) { return std::to_string(param.param.width); });

}  // namespace
