#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "WorldScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/system/flow/WorldRefresh.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::System::GameModeManager;

struct Size {
  int width;
  int height;
};

// Every window size the game is played at, an odd one included.
const Size kSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}, {1000, 900}};

class ScreenLayoutTest : public testing::TestWithParam<Size> {
 protected:
  ScreenLayoutTest() : world(GetParam().width, GetParam().height) {}

  // How many pixels of `rect` differ between two pictures of the same frame.
  static int Differing(const engine::CapturedFrame& a, const engine::CapturedFrame& b, const engine::Rect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
        const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        if (ui_test::PixelAt(a, at) != ui_test::PixelAt(b, at)) ++count;
      }
    }
    return count;
  }

  WorldScreen world;
};

struct Place {
  const char* name;
  const char* where;                 // the player is put beside this
  int walkUp;                        // frames walked up from there
  std::vector<Define::Flag> after;   // flags turned on once the player is there (a repair's move)
  std::vector<const char*> objects;  // besides the player, what must stay in sight
};

// The top rows of rooms at the top of the world, and a door that moves up out of the player's reach.
const Place kPlaces[] = {
    {"archive", "Book01", 60, {}, {"Book01"}},
    {"throne", "Npc08", 0, {}, {"Npc08"}},
    {"moved_door", "Door02", 0, {Define::Flag::Door02_MovDoor}, {"Door02"}},
};

TEST_P(ScreenLayoutTest, TheBugCounterCoversNeitherThePlayerNorWhatTheyGoTo) {
  world.LoadContinued({});
  ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "LeftBugNumber"));
  engine::GameObject* hud = world.screen.scene().FindObject("HudCanvas");
  ASSERT_NE(hud, nullptr);
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    hud->SetActive(true);
    world.Warp(place.where);
    if (place.walkUp > 0) world.Walk(engine::Key::Up, place.walkUp);
    for (const Define::Flag flag : place.after) {
      App::scripts::System::FlagManager::I()->SetFlag(flag, true);
      App::scripts::System::ReselectWorld();
    }
    world.Frames(2);
    const engine::Rect plate = world.WindowRectOf("LeftBugNumber");
    std::vector<std::pair<std::string, engine::Rect>> seen{{"player", world.PlayerRect()}};
    for (const char* object : place.objects) seen.emplace_back(object, world.WindowRectOf(object));
    const auto withCounter = world.Capture(std::string(place.name));
    hud->SetActive(false);
    const auto without = world.Capture(std::string(place.name) + "_bare");
    for (const auto& [name, rect] : seen) {
      ASSERT_GT(rect.w, 0.0f) << name << " is not drawn";
      EXPECT_FALSE(Overlap(plate, rect)) << "the counter lies over " << name;
      EXPECT_LE(Differing(withCounter, without, rect), static_cast<int>(rect.w * rect.h * 0.02f))
          << name << " looks different under the counter";
    }
  }
}

// Whether anything of the named canvas is drawn inside `rect`: the picture with it and without it.
int DrawnBy(WorldScreen& world, const std::string& canvas, const engine::Rect& rect, const std::string& shot) {
  engine::GameObject* object = world.screen.scene().FindObject(canvas);
  if (object == nullptr) return -1;
  const auto with = world.Capture(shot);
  object->SetActive(false);
  const auto without = world.Capture(shot + "_without_" + canvas);
  object->SetActive(true);
  int count = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
      const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
      if (ui_test::PixelAt(with, at) != ui_test::PixelAt(without, at)) ++count;
    }
  }
  return count;
}

// The on-screen B opens the console over a talk, a riddle sheet and the pause menu: it is shown over
// them, beside what they say.
TEST_P(ScreenLayoutTest, TheOnScreenBLiesBesideTheTalkTheSheetAndTheCharacterList) {
  world.LoadContinued({Define::Flag::Npc02_Mother_AddTalk});
  world.Warp("Npc03");
  world.screen.ClickObject("AButton");
  world.Frames(30);
  ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "BButton"));
  const engine::Rect b = world.WindowRectOf("BButton");
  const engine::Rect message = world.WindowRectOf("MessageFrame");
  EXPECT_FALSE(Overlap(b, message)) << "B lies over the message box";
  EXPECT_EQ(DrawnBy(world, "PadCanvas", message, "talk"), 0) << "the pad is drawn over the message box";

  const std::string sheet = "RiddleSheetNazo4_ChgRoadPaper";
  for (int page = 0; page < 10 && !ui_test::IsShown(world.screen.scene(), sheet); ++page) {
    world.screen.ClickObject("AButtonOK");
    world.Frames(30);
  }
  ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), sheet));
  ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "BButton"));
  const engine::Rect paper = world.WindowRectOf(sheet);
  EXPECT_FALSE(Overlap(b, paper)) << "B lies over the riddle sheet";
  EXPECT_EQ(DrawnBy(world, "PadCanvas", paper, "sheet"), 0) << "the pad is drawn over the riddle sheet";
}

TEST_P(ScreenLayoutTest, TheOnScreenButtonsLieBesideTheCharacterList) {
  world.LoadContinued({});
  world.screen.ClickObject("PauseButton");
  world.Frames(30);
  world.screen.ClickObject("PauseCharaListButton");
  world.Frames(30);
  ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "BButton"));
  const engine::Rect list = world.WindowRectOf("PauseCharaList");
  ASSERT_GT(list.w, 0.0f);
  for (const char* button : {"AButton", "BButton"})
    EXPECT_FALSE(Overlap(world.WindowRectOf(button), list)) << button << " lies over the character list";
  EXPECT_EQ(DrawnBy(world, "PadCanvas", list, "charalist"), 0) << "the pad is drawn over the character list";
}

struct ConsoleTarget {
  const char* name;
  bool backFromRepair;  // the fixture's game is past this repair: the object is made buggy again
};

// The console opened at a bug in the yard at the world's lower edge and at one in the village square.
const ConsoleTarget kConsoleTargets[] = {{"Rock00", true}, {"Npc00", false}};

TEST_P(ScreenLayoutTest, TheConsoleAndItsKeyboardLeaveThePlayerAndTheBugInSight) {
  world.LoadContinued({});
  for (const ConsoleTarget& target : kConsoleTargets) {
    SCOPED_TRACE(target.name);
    if (target.backFromRepair) {
      App::scripts::System::FlagManager::I()->SetFlag(Define::Flag::Rock00_DelRock, false);
      App::scripts::System::ReselectWorld();
    }
    world.Warp(target.name);
    world.screen.TapKey(engine::Key::X);
    // The view glides up to make room over the keyboard.
    world.Frames(30);
    ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "ConsoleFrame"));
    const std::pair<std::string, engine::Rect> seen[] = {{"player", world.PlayerRect()},
                                                         {target.name, world.WindowRectOf(target.name)}};
    for (const auto& [name, rect] : seen) {
      ASSERT_GT(rect.w, 0.0f) << name << " is not drawn";
      for (const char* cover : {"ConsoleFrame", "ConsoleTitle", "KeyboardPanel", "LeftBugNumber", "LeftMenuHintButton",
                                "LeftMenuCommandButton"})
        EXPECT_FALSE(Overlap(world.WindowRectOf(cover), rect)) << cover << " lies over " << name;
      for (const char* canvas : {"ConsoleWindow", "KeyboardWindow"})
        EXPECT_EQ(DrawnBy(world, canvas, rect, std::string("console_") + target.name), 0)
            << canvas << " is drawn over " << name;
    }
    world.screen.TapKey(engine::Key::Escape);
    world.Frames(30);
  }
}

struct SheetRead {
  const char* who;    // talked to, shows the sheet after the talk
  Define::Flag flag;  // set so before the talk (off for the first repair: the rock is back)
  bool on;
  const char* sheet;
};

// Every riddle sheet of the game, each where the player first reads it.
const SheetRead kSheetReads[] = {
    {"Npc00", Define::Flag::Npc00_Girl_AddTalk, false, "RiddleSheetNazo1_AddTalk"},
    {"Npc04", Define::Flag::Chair00_ChgSign, false, "RiddleSheetNazo3_ChgSign"},
    {"Npc03", Define::Flag::Npc02_Mother_AddTalk, true, "RiddleSheetNazo4_ChgRoad"},
    {"Chair01", Define::Flag::Event00, false, "RiddleSheetNazo5_StpTree"},
    {"Npc02", Define::Flag::Npc02_Mother_AddTalk, true, "RiddleSheetNazo6_MovTree"},
    {"Npc05", Define::Flag::Door00_AddDoor, false, "RiddleSheetNazo7_AddDoor"},
    {"Book00", Define::Flag::Rock00_DelRock, true, "RiddleSheetNazo8_BookShelf"},
    {"Npc08", Define::Flag::Door01_Open, false, "RiddleSheetNazo9_OldPaper"},
    {"Npc07", Define::Flag::Nazo_GardWife, false, "RiddleSheetNazo10_Mail"},
    {"Book01", Define::Flag::Rock00_DelRock, true, "RiddleSheetNazo11_BookShelf2"},
    // Last: the rock's talk leads on to the console's tutorial, which a later talk of the same run would meet.
    {"Rock00", Define::Flag::Rock00_DelRock, false, "RiddleSheetNazo2_DelRock"},
};

// What the player reads on a sheet: its title, every line and every drawing.
std::vector<std::string> ReadParts(engine::Scene& scene, const std::string& sheet) {
  std::vector<std::string> parts{sheet + "Title"};
  for (const char* kind : {"Line", "Drawing"}) {
    for (int index = 0; scene.FindObject(sheet + kind + std::to_string(index)) != nullptr; ++index)
      parts.push_back(sheet + kind + std::to_string(index));
  }
  return parts;
}

// The windows that share the screen with a sheet read while typing.
const char* const kCoverCanvases[] = {"ConsoleWindow", "KeyboardWindow", "LeftMenuCanvas", "PadCanvas", "HudCanvas"};

// How many pixels of each rect those windows draw: the picture with them and without them.
std::vector<int> DrawnOver(WorldScreen& world, const std::vector<engine::Rect>& rects, const std::string& shot) {
  const auto with = world.Capture(shot);
  std::vector<engine::GameObject*> covers;
  for (const char* canvas : kCoverCanvases) {
    engine::GameObject* object = world.screen.scene().FindObject(canvas);
    if (object == nullptr || !object->activeSelf()) continue;
    object->SetActive(false);
    covers.push_back(object);
  }
  const auto without = world.Capture(shot + "_bare");
  for (engine::GameObject* object : covers) object->SetActive(true);
  std::vector<int> counts;
  for (const engine::Rect& rect : rects) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
        const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        if (ui_test::PixelAt(with, at) != ui_test::PixelAt(without, at)) ++count;
      }
    }
    counts.push_back(count);
  }
  return counts;
}

// Talks and sheets are laid out on the canvas alone, but the sheet's lines are measured at the window's scale.
class SheetLayoutTest : public ScreenLayoutTest {};

TEST_P(SheetLayoutTest, ARiddleSheetReadWhileTypingStaysInSightWholly) {
  for (const SheetRead& read : kSheetReads) {
    SCOPED_TRACE(read.sheet);
    world.LoadContinued({});
    App::scripts::System::FlagManager::I()->SetFlag(read.flag, read.on);
    App::scripts::System::ReselectWorld();
    world.Warp(read.who);
    world.screen.ClickObject("AButton");
    world.Frames(30);
    const std::string paper = std::string(read.sheet) + "Paper";
    for (int page = 0; page < 10 && !ui_test::IsShown(world.screen.scene(), paper); ++page) {
      world.screen.ClickObject("AButtonOK");
      world.Frames(30);
    }
    ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), paper));
    world.screen.ClickObject("BButton");
    world.Frames(10);
    ASSERT_TRUE(ui_test::IsShown(world.screen.scene(), "ConsoleFrame"));
    // A command half typed, as the player reads while typing.
    world.screen.ClickObject("D");
    world.Frames(2);

    const std::vector<std::string> parts = ReadParts(world.screen.scene(), read.sheet);
    std::vector<engine::Rect> rects;
    for (const std::string& part : parts) {
      rects.push_back(world.WindowRectOf(part));
      ASSERT_GT(rects.back().w, 0.0f) << part;
      for (const char* cover : {"ConsoleFrame", "ConsoleTitle", "KeyboardPanel", "LeftMenuHintButton",
                                "LeftMenuCommandButton", "PauseButton", "BButton", "AButton"}) {
        if (ui_test::IsShown(world.screen.scene(), cover)) {
          EXPECT_FALSE(Overlap(world.WindowRectOf(cover), rects.back())) << cover << " lies over " << part;
        }
      }
    }
    const std::vector<int> drawn = DrawnOver(world, rects, std::string("sheet_console_") + read.who);
    for (std::size_t index = 0; index < parts.size(); ++index)
      EXPECT_EQ(drawn[index], 0) << "the console, its keyboard, the menu or the pad is drawn over " << parts[index];
    world.screen.ClickObject("KeyboardEscapeButton");
    world.Frames(10);
    // The sheet is back in the middle of the screen once the console has gone.
    const engine::Rect back = world.WindowRectOf(paper);
    const engine::FrameLayout layout = world.screen.window().layout();
    EXPECT_NEAR(back.x + back.w / 2.0f, static_cast<float>(layout.viewport().x) + layout.viewport().w / 2.0f, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetLayoutTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

// The glass of the hall mirror, in pixels of its 16 x 32 picture from the top-left corner.
constexpr engine::Rect kGlass{4.0f, 3.0f, 8.0f, 26.0f};

TEST_P(ScreenLayoutTest, TheReflectionShowsOnlyInTheMirrorsGlass) {
  world.LoadContinued({});
  world.Warp("Mirror00");
  world.Frames(2);
  const engine::Rect mirror = world.WindowRectOf("Mirror00");
  ASSERT_GT(mirror.w, 0.0f);
  const float pixel = mirror.w / 16.0f;
  const engine::Rect glass{mirror.x + kGlass.x * pixel, mirror.y + kGlass.y * pixel, kGlass.w * pixel,
                           kGlass.h * pixel};
  const auto reflected = world.Capture("mirror");
  engine::GameObject* reflection = world.screen.scene().FindObject("Reflection");
  ASSERT_NE(reflection, nullptr);
  reflection->GetComponent<engine::SpriteRenderer>()->setEnabled(false);
  const auto bare = world.Capture("mirror_bare");

  EXPECT_GT(Differing(reflected, bare, glass), 0) << "the player shows in the glass";
  const int inMirror = Differing(reflected, bare, mirror);
  EXPECT_EQ(inMirror, Differing(reflected, bare, glass)) << "the reflection is drawn over the frame";
  const engine::Rect below{mirror.x, mirror.y + mirror.h, mirror.w, mirror.h};
  EXPECT_EQ(Differing(reflected, bare, below), 0) << "the reflection spills below the mirror";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Size>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace tinkerlight::world_content
