/*
 * Drives the memo pad with injected mouse, key and gamepad input, then checks the drawn page, the
 * stroke history behind it and the JSON it is saved as. MemoPadScene builds the pad beside its
 * save data; its helpers turn drawing-area points into window points, inject the input and step
 * frames so that the pad sees it. A page's history is a list of clears and strokes, and Index_
 * counts the entries now applied, so whatever lies beyond it can be redone. The pad has to be
 * opened before a test draws on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RectTransform.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/memo/MemoManager.h"
#include "game/ui/memo/MemoPadBuilder.h"
#include "game/ui/memo/MemoPageJson.h"

namespace {

using engine::Key;
using engine::Vec2;

// The pad on a screen of its own, beside the save data it keeps its pages in.
class MemoPadScene {
 public:
  // Members are built in the order store, storeScope, screen, so the preferences are in scope
  // before the scene is made, and the screen is torn down before that scope ends. Handing one
  // store to two scenes, one after the other, is how a test checks that pages outlive the pad.
  explicit MemoPadScene(std::shared_ptr<engine::PreferencesStore> kept = engine::PreferencesStore::InMemory(),
                        int width = 1920, int height = 1080)
      : store(std::move(kept)), storeScope(*store), screen(width, height) {
    engine::Scene& scene = screen.scene();
    // The batch stays open to the end of the constructor, so the save data and the whole pad are
    // created inside it.
    engine::Scene::ConstructionBatch batch(scene);
    scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
    memo = &App::scripts::UI::BuildMemoPad(scene, screen.skin());
  }

  // Opens the pad as the memo button does, after its first frame.
  void Open() {
    screen.Step();
    memo->Open();
    screen.Step();
  }

  // A canvas point of the drawing area, from its lower-left corner in its own units.
  Vec2 AreaPoint(Vec2 local) {
    // The frame is looked up afresh on each call, so the point fits the layout of whatever window
    // size the scene was given.
    const engine::Rect area = engine::RectTransform::FrameOf(*screen.scene().FindObject("MemoDrawingArea")).rect;
    return {area.x + local.x, area.y + local.y};
  }
  Vec2 ToWindow(Vec2 canvas) { return screen.window().CanvasToWindow(canvas); }

  // Leaves the button held after one frame. The caller steps the rest of the hold and then calls
  // Release.
  void Press(Vec2 local) {
    screen.input().InjectMouseButton(true, ToWindow(AreaPoint(local)));
    screen.Step();
  }
  void Release() {
    // The button comes up where the pointer last was, so letting go adds no movement to the
    // stroke. With no mouse pointer known yet, the origin is used.
    const engine::PointerState* mouse = screen.input().FindPointer(engine::PointerState::kMouseId);
    screen.input().InjectMouseButton(false, mouse != nullptr ? mouse->position : Vec2{});
    screen.Step();
  }
  // A drag by the mouse through drawing-area points, a sample's time at each.
  void Stroke(const std::vector<Vec2>& points) {
    // Press has already stepped one frame, so four more give the first point the same five frames
    // as the later ones. The tap test below shows that four frames held are too few for a sample
    // and five are enough. The list must hold at least one point, as front() is read without a
    // check.
    Press(points.front());
    screen.Step(4);
    for (std::size_t i = 1; i < points.size(); ++i) {
      screen.input().InjectMouseMove(ToWindow(AreaPoint(points[i])));
      screen.Step(5);
    }
    Release();
  }
  // The two samples lie at x 200 and 600, while tests look at x 400. Red there shows that the pen
  // fills the way between samples and not just their own spots.
  void Line(float y) { Stroke({{200.0f, y}, {600.0f, y}}); }

  // Whether the page shows the pen's red where a drawing-area point lands.
  bool RedAt(Vec2 local) const {
    // One factor, taken from the widths, serves both axes, so the picture must have the
    // proportions of the drawing area. If the picture were a quarter as wide as the area, (400,
    // 200) would read pixel (100, 50). The y is passed on without a flip.
    const float perUnit = static_cast<float>(memo->Picture().width()) / memo->DrawingAreaSize().x;
    const engine::Color c =
        memo->Picture().GetPixel(static_cast<int>(local.x * perUnit), static_cast<int>(local.y * perUnit));
    return c.a > 0.99f && c.r > 0.99f && c.g < 0.01f;
  }
  int RedPixels() const {
    // Counts opaque pixels whatever their colour, so 0 means that nothing opaque is left anywhere
    // on the page.
    int count = 0;
    const engine::Picture& picture = memo->Picture();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) count += picture.GetPixel(x, y).a > 0.99f ? 1 : 0;
    }
    return count;
  }
  const MemoManager::TaskList& Page() const { return memo->CurrentTaskList(); }
  App::scripts::UI::ButtonUI& Tool(const std::string& name) {
    // Both results are used without a null check, so the name must be that of a button in the
    // scene.
    return *screen.scene().FindObject(name)->GetComponent<App::scripts::UI::ButtonUI>();
  }

  std::shared_ptr<engine::PreferencesStore> store;
  engine::ServiceScope<engine::PreferencesStore> storeScope;
  ui_test::UiScreen screen;
  MemoManager* memo = nullptr;
};

// Reduces the history to one flag per entry, oldest first: true for a clear, false for a stroke.
// Undone entries are still in the list, so {true, false, false} says nothing of how many are
// applied; Index_ tells that.
std::vector<bool> MemoClearPattern(const MemoManager::TaskList& page) {
  std::vector<bool> pattern;
  for (const auto& task : page.TaskList_) pattern.push_back(task.IsClear);
  return pattern;
}

// A page starts with one clear already applied, hence Index_ 1. That clear cannot be undone, and
// since the last applied entry is a clear, clearing again is refused too. The button of the page
// on show is off for the same kind of reason: pressing it would change nothing.
TEST(MemoPadTest, ANewPageHoldsItsClearAndOnlyTheOtherPagesCanBeChosen) {
  MemoPadScene pad;
  pad.Open();
  EXPECT_EQ(pad.memo->PageCount(), App::scripts::UI::kMemoPages);
  EXPECT_EQ(MemoClearPattern(pad.Page()), std::vector<bool>{true});
  EXPECT_EQ(pad.Page().Index_, 1);
  EXPECT_TRUE(pad.Page().IsPrevClear_);
  EXPECT_FALSE(pad.Tool("MemoUndoButton").Interact());
  EXPECT_FALSE(pad.Tool("MemoRedoButton").Interact());
  EXPECT_FALSE(pad.Tool("MemoClearButton").Interact());
  EXPECT_FALSE(pad.Tool("MemoPageButton0").Interact());
  EXPECT_TRUE(pad.Tool("MemoPageButton1").Interact());
  EXPECT_TRUE(pad.Tool("MemoPageButton2").Interact());
  EXPECT_EQ(pad.RedPixels(), 0);
}

TEST(MemoPadTest, UndoTakesBackTheLastStrokeRedoBringsItAndANewStrokeEndsTheRedo) {
  MemoPadScene pad;
  pad.Open();
  pad.Line(200.0f);
  pad.Line(600.0f);
  ASSERT_TRUE(pad.RedAt({400.0f, 200.0f}));
  ASSERT_TRUE(pad.RedAt({400.0f, 600.0f}));
  EXPECT_TRUE(pad.Tool("MemoUndoButton").Interact());
  EXPECT_TRUE(pad.Tool("MemoClearButton").Interact());
  EXPECT_FALSE(pad.Tool("MemoRedoButton").Interact());

  pad.screen.ClickObject("MemoUndoButton");
  EXPECT_TRUE(pad.RedAt({400.0f, 200.0f}));
  EXPECT_FALSE(pad.RedAt({400.0f, 600.0f}));
  EXPECT_TRUE(pad.Tool("MemoRedoButton").Interact());

  pad.screen.ClickObject("MemoRedoButton");
  EXPECT_TRUE(pad.RedAt({400.0f, 600.0f}));
  EXPECT_FALSE(pad.Tool("MemoRedoButton").Interact());

  // The stroke at 600 is undone and so lies beyond Index_. The new stroke at 400 takes its place,
  // which is why the history still has three entries and not four.
  pad.screen.ClickObject("MemoUndoButton");
  pad.Line(400.0f);
  EXPECT_FALSE(pad.Tool("MemoRedoButton").Interact());
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(pad.RedAt({400.0f, 400.0f}));
  EXPECT_FALSE(pad.RedAt({400.0f, 600.0f}));

  // Two undos take back the strokes at 400 and 200 and leave just the opening clear applied, where
  // undo has to stop.
  pad.screen.ClickObject("MemoUndoButton");
  pad.screen.ClickObject("MemoUndoButton");
  EXPECT_EQ(pad.RedPixels(), 0);
  EXPECT_FALSE(pad.Tool("MemoUndoButton").Interact()) << "the page's first clear is not undone";
}

// Left whole, the history would be a clear followed by three pairs of stroke and clear, seven
// entries. The third clear leaves five: the oldest clear and the stroke at 200 are gone, and the
// list begins with a clear again, so a replay still starts from a blank page.
TEST(MemoPadTest, ThreeClearsKeepOnlyTheLastTwoClearedPagesUndoable) {
  MemoPadScene pad;
  pad.Open();
  for (const float y : {200.0f, 400.0f, 600.0f}) {
    pad.Line(y);
    pad.screen.ClickObject("MemoClearButton");
    EXPECT_EQ(pad.RedPixels(), 0);
    EXPECT_FALSE(pad.Tool("MemoClearButton").Interact()) << "a cleared page is not cleared again";
  }
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(pad.Page().Index_, 5);
  // Undoing the last clear leaves clear, 400, clear, 600 applied. The replay wipes the line at 400
  // on its way, so only the one at 600 shows.
  pad.screen.ClickObject("MemoUndoButton");
  EXPECT_TRUE(pad.RedAt({400.0f, 600.0f}));
  EXPECT_FALSE(pad.RedAt({400.0f, 400.0f}));
}

// The limits take many strokes: they are drawn on a small window, which is quick to draw.
TEST(MemoPadTest, AFullPageTakesNoStrokeUntilUndoneOrCleared) {
  MemoPadScene pad(engine::PreferencesStore::InMemory(), 640, 360);
  pad.Open();
  // The opening clear is the first entry, so 63 dots bring the history to 64. Press and four more
  // frames hold the button just long enough for one sample, which makes each dot an entry of its
  // own.
  for (int i = 1; i < 64; ++i) {
    pad.Press({static_cast<float>(100 + 10 * i), 300.0f});
    pad.screen.Step(4);
    pad.Release();
  }
  ASSERT_EQ(pad.Page().TaskList_.size(), 64u);
  pad.Stroke({{900.0f, 700.0f}, {1200.0f, 700.0f}});
  EXPECT_EQ(pad.Page().TaskList_.size(), 64u);
  EXPECT_FALSE(pad.RedAt({1000.0f, 700.0f})) << "a full page ignores a new stroke";

  // The undo alone does not shorten the list: it has 64 entries with 63 applied. The new stroke
  // first drops the one that could be redone and then takes its room, so the size is 64 again.
  pad.screen.ClickObject("MemoUndoButton");
  pad.Stroke({{900.0f, 700.0f}, {1200.0f, 700.0f}});
  EXPECT_EQ(pad.Page().TaskList_.size(), 64u);
  EXPECT_TRUE(pad.RedAt({1000.0f, 700.0f})) << "once undone, the redo gives its room";

  // A clear needs an entry too, and here there is none free. The whole history gives way to it, so
  // the dots cannot be brought back by undo, and a further line makes two entries.
  pad.screen.ClickObject("MemoClearButton");
  EXPECT_EQ(MemoClearPattern(pad.Page()), std::vector<bool>{true}) << "the clear of a full page keeps only itself";
  pad.Line(300.0f);
  EXPECT_EQ(pad.Page().TaskList_.size(), 2u);
  EXPECT_LE(App::scripts::UI::MemoPageJson::Write(pad.Page()).size(), 64u * 1024u);
}

TEST(MemoPadTest, AStrokeStopsGrowingAtItsLimitOfPoints) {
  MemoPadScene pad(engine::PreferencesStore::InMemory(), 640, 360);
  pad.Open();
  std::vector<Vec2> zigzag;
  // The points swing between x 300 and 700, so neighbouring samples are far apart and no two are
  // alike. There are 140 of them, more than a stroke may hold.
  for (int i = 0; i < 140; ++i) zigzag.push_back({300.0f + static_cast<float>(i % 2) * 400.0f, 200.0f + i * 2.0f});
  pad.Stroke(zigzag);
  // The points over the limit are dropped and not carried into a second stroke: the history is the
  // opening clear and one stroke, whose x and y lists both stop at kMaxPoints.
  ASSERT_EQ(pad.Page().TaskList_.size(), 2u);
  EXPECT_EQ(pad.Page().TaskList_[1].Count(), MemoManager::TaskList::kMaxPoints);
  EXPECT_EQ(pad.Page().TaskList_[1].VectorYList_.size(), MemoManager::TaskList::kMaxPoints);
}

TEST(MemoPadTest, ATapShorterThanASampleLeavesNothingAndOneHeldLeavesADotOfTwoPenBlocks) {
  MemoPadScene pad;
  pad.Open();
  pad.Press({400.0f, 400.0f});
  // With the frame inside Press this makes four frames held, one short of a sample, so no entry is
  // added. The second tap below holds for five.
  pad.screen.Step(3);
  pad.Release();
  EXPECT_EQ(MemoClearPattern(pad.Page()), std::vector<bool>{true});
  EXPECT_EQ(pad.RedPixels(), 0);

  pad.Press({400.0f, 400.0f});
  pad.screen.Step(4);
  pad.Release();
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{true, false}));
  // The pen's block is the picture's width times 8 / 1920 in whole pixels, but at least 1, and the
  // dot is two blocks on a side. A picture 480 wide would give 480 * 8 / 1920 = 2, so a dot of 4 x
  // 4 = 16 pixels; below a width of 240 the division gives 0 and max() keeps the block at 1.
  const int side = 2 * std::max(1, pad.memo->Picture().width() * 8 / 1920);
  EXPECT_EQ(pad.RedPixels(), side * side);
  EXPECT_TRUE(pad.RedAt({400.0f, 400.0f}));
}

// The pages share one picture, so changing page has to wipe it and replay the chosen page's
// history. The checks for the other page's line would catch a wipe that was left out.
TEST(MemoPadTest, EachPageRepaintsFromItsOwnHistory) {
  MemoPadScene pad;
  pad.Open();
  pad.Line(200.0f);
  pad.screen.ClickObject("MemoPageButton1");
  EXPECT_EQ(pad.memo->CurrentCanvasIndex(), 1);
  EXPECT_EQ(pad.RedPixels(), 0);
  EXPECT_FALSE(pad.Tool("MemoPageButton1").Interact());
  pad.Line(600.0f);
  pad.screen.ClickObject("MemoPageButton0");
  EXPECT_TRUE(pad.RedAt({400.0f, 200.0f}));
  EXPECT_FALSE(pad.RedAt({400.0f, 600.0f}));
  pad.screen.ClickObject("MemoPageButton1");
  EXPECT_TRUE(pad.RedAt({400.0f, 600.0f}));
  EXPECT_FALSE(pad.RedAt({400.0f, 200.0f}));
}

TEST(MemoPadTest, BackSavesEveryPageAndTheyComeBackAsTheyWere) {
  std::shared_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  // Holds a copy of the pixels, because the picture itself goes away with the first scene.
  std::vector<std::uint32_t> drawn;
  {
    // The inner block ends the first scene and its hold on the preferences service before the
    // second scene is made on the same store.
    MemoPadScene pad(store);
    pad.Open();
    pad.Stroke({{200.0f, 200.0f}, {500.0f, 300.0f}, {700.0f, 700.0f}});
    pad.Line(500.0f);
    pad.screen.ClickObject("MemoUndoButton");
    const engine::Picture& picture = pad.memo->Picture();
    drawn.assign(picture.rowsFromTop(), picture.rowsFromTop() + picture.width() * picture.height());
    pad.screen.ClickObject("MemoBackButton");
    EXPECT_FALSE(pad.memo->IsOpen());
  }
  // Page 0 was drawn on and page 2 was not even visited, yet both have text in the store: going
  // back writes the untouched pages as well.
  EXPECT_NE(store->GetString("REPAIR_Memo_0", ""), "");
  EXPECT_NE(store->GetString("REPAIR_Memo_2", ""), "");
  MemoPadScene again(store);
  again.Open();
  // The history comes back with its undone stroke: three entries, two applied. The replay has to
  // match the first picture pixel for pixel, so points must be saved in a form that loses nothing
  // the drawing depends on.
  EXPECT_EQ(MemoClearPattern(again.Page()), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(again.Page().Index_, 2) << "the undone stroke is still there to redo";
  const engine::Picture& picture = again.memo->Picture();
  const std::vector<std::uint32_t> replayed(picture.rowsFromTop(),
                                            picture.rowsFromTop() + picture.width() * picture.height());
  EXPECT_EQ(replayed, drawn);
}

TEST(MemoPadTest, APageIsSavedAsCompactJsonWithItsKeysInOrder) {
  MemoManager::TaskList page;
  page.TaskList_.emplace_back(true);
  // The constructor already puts in the first point, (120, 200), so one push to each list makes a
  // stroke of two points. The lists run in step: the same position in both is one point.
  MemoManager::Task stroke(120, 200);
  stroke.VectorXList_.push_back(130);
  stroke.VectorYList_.push_back(200);
  page.TaskList_.push_back(stroke);
  page.Index_ = 2;
  page.IsPrevClear_ = false;
  // The text is compared whole, so the order of the keys, the absence of spaces and the writing of
  // an empty _CurrentTask are all part of the saved form. A change to any of them fails here even
  // if Read would still accept the result.
  const std::string expected =
      R"({"_CurrentTask":{"_VectorXList":[],"_VectorYList":[],"IsClear":false},)"
      R"("_TaskList":[{"_VectorXList":[],"_VectorYList":[],"IsClear":true},)"
      R"({"_VectorXList":[120,130],"_VectorYList":[200,200],"IsClear":false}],"_Index":2,"_IsPrevClear":false})";
  EXPECT_EQ(App::scripts::UI::MemoPageJson::Write(page), expected);
  std::string error;
  const auto read = App::scripts::UI::MemoPageJson::Read(expected, &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(App::scripts::UI::MemoPageJson::Write(*read), expected);
}

// One saved text that must be refused; what names the damage in a failure message.
struct MemoDamageCase {
  const char* what;
  std::string text;
};

// Uses the same numbers for x and y: three points give [0,1,2] in both lists. The lists are
// therefore of equal length, and only the number of points can make the stroke unacceptable.
std::string MemoStrokeOf(int points) {
  std::string xs;
  for (int i = 0; i < points; ++i) xs += (i == 0 ? "" : ",") + std::to_string(i);
  return R"({"_VectorXList":[)" + xs + R"(],"_VectorYList":[)" + xs + R"(],"IsClear":false})";
}

// Takes the index as text and puts it in as it stands, so a case can ask for "-1" or one past the
// end without building a page that holds it.
std::string MemoPageOf(const std::string& list, const std::string& index) {
  return R"({"_CurrentTask":{"_VectorXList":[],"_VectorYList":[],"IsClear":false},"_TaskList":[)" + list +
         R"(],"_Index":)" + index + R"(,"_IsPrevClear":false})";
}

// Joins strokes of two points with commas, none before the first, so that the result fits between
// the brackets of _TaskList.
std::string MemoStrokes(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + MemoStrokeOf(2);
  return list;
}

class MemoDamagedPageTest : public ::testing::TestWithParam<MemoDamageCase> {};

// Checks the reader alone first, which must give both no page and a reason. Then the same text is
// saved as page 1 beside a sound page 0, to show that one bad page costs neither its neighbour nor
// the pad.
TEST_P(MemoDamagedPageTest, IsLoggedAndThePageStartsAsCreated) {
  const MemoDamageCase& damage = GetParam();
  std::string error;
  EXPECT_FALSE(App::scripts::UI::MemoPageJson::Read(damage.text, &error).has_value());
  EXPECT_NE(error, "");

  std::shared_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  store->SetString("REPAIR_Memo_1", damage.text);
  // Two strokes with both applied is valid: _Index may equal the number of entries. The list has
  // no opening clear, so {false, false} below proves that it was read and not made anew.
  store->SetString("REPAIR_Memo_0", MemoPageOf(MemoStrokes(2), "2"));
  // Starts before the scene is built, so the message is caught whether the pages are read during
  // construction or on opening.
  engine::LogCapture log;
  MemoPadScene pad(store);
  pad.Open();
  EXPECT_TRUE(log.Contains("[Memo] saved page 1 is ignored")) << damage.what;
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{false, false})) << "the sound page beside it is read";
  pad.screen.ClickObject("MemoPageButton1");
  EXPECT_EQ(MemoClearPattern(pad.Page()), std::vector<bool>{true});
  EXPECT_EQ(pad.Page().Index_, 1);
  EXPECT_EQ(pad.RedPixels(), 0);
}

// Apart from the plain garbage, the cases stay close to a well-formed page, so a single check has
// to catch each. Limits are passed by one where possible: 65 entries, 129 points, _Index 3 for two
// entries. The coordinates 40000 and -40000 lie outside -32768 to 32767. The cut at 60 characters
// falls inside the IsClear key of _CurrentTask.
INSTANTIATE_TEST_SUITE_P(
    Damages, MemoDamagedPageTest,
    ::testing::Values(
        MemoDamageCase{"garbage", "not a page at all"},
        MemoDamageCase{"truncated", MemoPageOf(MemoStrokes(2), "2").substr(0, 60)},
        MemoDamageCase{"a number where a list belongs",
                       R"({"_CurrentTask":{"_VectorXList":[],"_VectorYList":[],"IsClear":false},"_TaskList":7,)"
                       R"("_Index":0,"_IsPrevClear":false})"},
        MemoDamageCase{"a text where true or false belongs",
                       MemoPageOf(R"({"_VectorXList":[1,2],"_VectorYList":[1,2],"IsClear":"no"})", "1")},
        MemoDamageCase{"a fraction for a point", MemoPageOf(R"({"_VectorXList":[1.5,2],"_VectorYList":[1,2],)"
                                                            R"("IsClear":false})",
                                                            "1")},
        MemoDamageCase{"too many entries", MemoPageOf(MemoStrokes(65), "65")},
        MemoDamageCase{"a stroke too long", MemoPageOf(MemoStrokeOf(129), "1")},
        MemoDamageCase{"lists of different lengths",
                       MemoPageOf(R"({"_VectorXList":[1,2,3],"_VectorYList":[1,2],"IsClear":false})", "1")},
        MemoDamageCase{"a point beyond 16 bits",
                       MemoPageOf(R"({"_VectorXList":[1,40000],"_VectorYList":[1,2],"IsClear":false})", "1")},
        MemoDamageCase{"a point below 16 bits",
                       MemoPageOf(R"({"_VectorXList":[1,-40000],"_VectorYList":[1,2],"IsClear":false})", "1")},
        MemoDamageCase{"an _Index past the history", MemoPageOf(MemoStrokes(2), "3")},
        MemoDamageCase{"a negative _Index", MemoPageOf(MemoStrokes(2), "-1")},
        MemoDamageCase{"no _Index", R"({"_CurrentTask":{"_VectorXList":[],"_VectorYList":[],"IsClear":false},)"
                                    R"("_TaskList":[],"_IsPrevClear":false})"}));

// The red pixels of a capture near a window point, as one box (empty: none).
engine::Rect MemoRedBoxNear(const engine::CapturedFrame& frame, Vec2 point, int reach) {
  // The edges start inside out, left and top at the frame's size and right and bottom at -1, so
  // the first red pixel sets all four. If right is still -1 at the end, no pixel matched.
  int left = frame.width;
  int right = -1;
  int top = frame.height;
  int bottom = -1;
  for (int y = static_cast<int>(point.y) - reach; y <= static_cast<int>(point.y) + reach; ++y) {
    for (int x = static_cast<int>(point.x) - reach; x <= static_cast<int>(point.x) + reach; ++x) {
      // Just opaque pure red counts, so a blended edge or another colour does not widen the box.
      if (ui_test::PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}) != 0xFFFF0000u) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // Both edge pixels belong to the box, hence the + 1: red from column 10 to 17 is 8 wide.
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
          static_cast<float>(bottom - top + 1)};
}

// The pen's dot starts under the pointer (its lower-left corner at the
// pointer, to within a pixel of the page) at every window size.
class MemoPenUnderPointerTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MemoPenUnderPointerTest, ADotLandsUnderThePointer) {
  const auto [width, height] = GetParam();
  MemoPadScene pad(engine::PreferencesStore::InMemory(), width, height);
  pad.Open();
  // The page has a quarter of the window's pixels: each of its pixels is 4 x 4 window pixels.
  const float windowPerPixel = 1.0f / MemoManager::Scale;
  const int side = 2 * std::max(1, pad.memo->Picture().width() * 8 / 1920);
  // The points lie in different parts of the area, one near its left edge, so an error of scale
  // would show as well as a constant offset.
  for (const Vec2 local : {Vec2{300.0f, 250.0f}, Vec2{1203.0f, 711.0f}, Vec2{37.0f, 801.0f}}) {
    const Vec2 window = pad.ToWindow(pad.AreaPoint(local));
    pad.Press(local);
    pad.screen.Step(4);
    pad.Release();
    const engine::CapturedFrame frame = pad.screen.Capture("memo-dot-" + std::to_string(width) + ".png");
    const engine::Rect dot = MemoRedBoxNear(frame, window, 80);
    ASSERT_GT(dot.w, 0.0f) << "no dot near the pointer at " << local.x << ", " << local.y;
    // One page pixel, 4 window pixels, may be lost when the pointer is rounded to the page, and
    // one more in the window, so 5 in all.
    const float slack = windowPerPixel + 1.0f;
    EXPECT_NEAR(dot.x, window.x, slack) << width << "x" << height << " at " << local.x;
    // Rows in a capture count downwards, so the dot's lower edge is y + h. That edge, not the top,
    // has to meet the pointer.
    EXPECT_NEAR(dot.y + dot.h, window.y, slack) << width << "x" << height << " at " << local.y;
    EXPECT_NEAR(dot.w, static_cast<float>(side) * windowPerPixel, 1.0f);
    EXPECT_NEAR(dot.h, static_cast<float>(side) * windowPerPixel, 1.0f);
    // Wipes the dot, so that the search for the next one cannot take in red from this one.
    pad.screen.ClickObject("MemoClearButton");
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MemoPenUnderPointerTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

TEST(MemoPadTest, TheKeysTakeThePenMoveItDrawWithZAndCloseWithEscape) {
  MemoPadScene pad;
  pad.Open();
  pad.screen.TapKey(Key::Tab);
  ASSERT_TRUE(ui_test::IsShown(pad.screen.scene(), "MemoPenCursor"));
  pad.screen.input().InjectKey(Key::Z, true);
  // Z is held while the pen moves, so the thirty frames draw one stroke. The pen starts from the
  // middle of the area, and red 150 units to the right shows that it got at least that far.
  pad.screen.input().InjectKey(Key::Right, true);
  pad.screen.Step(30);
  pad.screen.input().InjectKey(Key::Right, false);
  pad.screen.input().InjectKey(Key::Z, false);
  // This frame lets the pad see Z come up and finish the stroke before the history is read.
  pad.screen.Step();
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{true, false}));
  const Vec2 middle{pad.memo->DrawingAreaSize().x / 2.0f, pad.memo->DrawingAreaSize().y / 2.0f};
  EXPECT_TRUE(pad.RedAt({middle.x + 150.0f, middle.y}));

  pad.screen.TapKey(Key::Escape);
  EXPECT_FALSE(ui_test::IsShown(pad.screen.scene(), "MemoPenCursor"));
  EXPECT_TRUE(pad.memo->IsOpen()) << "Escape first puts the pen away";
  pad.screen.TapKey(Key::Escape);
  EXPECT_FALSE(pad.memo->IsOpen());
  EXPECT_NE(pad.store->GetString("REPAIR_Memo_0", ""), "");
}

TEST(MemoPadTest, TheGamepadTakesThePenWithAAndDrawsWhileAIsHeld) {
  MemoPadScene pad;
  pad.Open();
  // The pen tool has the highlight when the pad comes up.
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::A, true);
  pad.screen.Step();
  // A has to be seen as released before it can count as a new press. The same button takes the pen
  // the first time and draws the second time.
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::A, false);
  pad.screen.Step();
  ASSERT_TRUE(ui_test::IsShown(pad.screen.scene(), "MemoPenCursor"));
  EXPECT_EQ(MemoClearPattern(pad.Page()), std::vector<bool>{true}) << "the press that took the pen draws nothing";
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::A, true);
  // Up on the stick is negative y, while up in the drawing area is positive y, so the pen must end
  // above the middle.
  pad.screen.input().InjectLeftStick({0.0f, -1.0f});
  pad.screen.Step(20);
  pad.screen.input().InjectLeftStick({});
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::A, false);
  pad.screen.Step();
  EXPECT_EQ(MemoClearPattern(pad.Page()), (std::vector<bool>{true, false}));
  const Vec2 middle{pad.memo->DrawingAreaSize().x / 2.0f, pad.memo->DrawingAreaSize().y / 2.0f};
  EXPECT_TRUE(pad.RedAt({middle.x, middle.y + 100.0f})) << "the stick up moves the pen up";
  // The first B puts the pen away and the second closes the pad, as Escape does on the keyboard. A
  // frame between press and release keeps them two separate presses.
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::B, true);
  pad.screen.Step();
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::B, false);
  pad.screen.Step();
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::B, true);
  pad.screen.Step();
  pad.screen.input().InjectGamepadButton(engine::GamepadButton::B, false);
  pad.screen.Step();
  EXPECT_FALSE(pad.memo->IsOpen());
}

// Works undo and redo with no pointer involved. After undo has run, the highlight must still be on
// it, or the next Down would not reach redo.
TEST(MemoPadTest, TheToolsWorkByTheKeysHighlight) {
  MemoPadScene pad;
  pad.Open();
  pad.Line(200.0f);
  // From the pen tool down to undo, then Return.
  pad.screen.TapKey(Key::Down);
  pad.screen.TapKey(Key::Return);
  EXPECT_EQ(pad.RedPixels(), 0);
  pad.screen.TapKey(Key::Down);
  pad.screen.TapKey(Key::Return);
  EXPECT_TRUE(pad.RedAt({400.0f, 200.0f})) << "redo, below undo";
}

// A look at the pad with a drawing, kept beside the test binary.
class MemoPadScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MemoPadScreenshotTest, TheDrawingShowsRedOnThePaper) {
  const auto [width, height] = GetParam();
  MemoPadScene pad(engine::PreferencesStore::InMemory(), width, height);
  pad.Open();
  pad.Stroke({{200.0f, 600.0f}, {320.0f, 700.0f}, {440.0f, 600.0f}, {560.0f, 700.0f}, {680.0f, 600.0f}});
  pad.Stroke({{200.0f, 300.0f}, {800.0f, 300.0f}, {800.0f, 450.0f}});
  // Takes the pen by key before the capture, so the picture includes its cursor.
  pad.screen.TapKey(Key::Tab);
  const engine::CapturedFrame frame =
      pad.screen.Capture("memo-pad-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  const engine::Rect area = ui_test::WindowRectOf(pad.screen.scene(), pad.screen.window().layout(), "MemoDrawingArea");
  // The two counts guard against opposite failures: too little red means that the strokes are
  // missing, and too little white that the page covers the paper instead of letting it show
  // through.
  EXPECT_GT(ui_test::CountColour(frame, area, 0xFFFF0000u), 100);
  EXPECT_GT(ui_test::CountColour(frame, area, ui_test::kPaperWhite), static_cast<int>(area.w * area.h / 2.0f))
      << "the paper shows through the page";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MemoPadScreenshotTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
