// Sharing a clear: the overlay in the captured frame and gone after it, the
// picture on disk before the share window opens, the text to post, and what
// the window hands the desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/platform/AppPaths.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Capture.h"
#include "engine/render/PictureFile.h"
#include "engine/render/UiImage.h"
#include "game/ending/SNSScreenShotManager.h"
#include "game/system/MonotonicClock.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/system/TextTable.h"
#include "game/ui/ending/EndingWindows.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace {

using App::scripts::Ending::SNSScreenShotManager;
using App::scripts::UI::ShareWindowUI;
using ShareState = SNSScreenShotManager::State;

// A smaller scene than the end screen's: the save, the play time, the share window and the sharing
// itself, in front of one plain colour. Tests start a share straight through sns, with no ending
// played and no flags raised.
class EndingShareTest : public ::testing::Test {
 protected:
  EndingShareTest() {
    paths.data = dataDir.path();
    // 1 h 02 min 03 s, or 3,723,000 ms, stored before the stopwatch that reads it is created.
    store->SetInt(App::scripts::System::SaveDataManager::kPlayTimeKey, ((1 * 60 + 2) * 60 + 3) * 1000);
    engine::Scene& scene = screen.scene();
    {
      engine::Scene::ConstructionBatch batch(scene);
      scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
      scene.CreateObject("PlayTime").AddComponent<App::scripts::System::StopwatchPlayTime>();
      // What the capture shows under the overlay: one colour per share, to tell the pictures apart.
      engine::GameObject& canvas = App::scripts::UI::UiKit::MakeCanvas(scene, "Behind", 100);
      // The fill covers the whole 1920 by 1080 canvas, so any point the overlay leaves free shows
      // its colour in the capture. Tests recolour it through this pointer between two shares.
      behind = &App::scripts::UI::UiKit::MakeFill(canvas, "BehindFill",
                                                  {{0.0f, 0.0f}, {}, {1920.0f, 1080.0f}, {{0.0f, 0.0f}}},
                                                  App::scripts::UI::UiStyle::kRed);
      window = &App::scripts::UI::BuildShareWindow(scene, screen.skin());
      sns = &App::scripts::UI::BuildResultSharing(scene, screen.skin(), *window);
    }
    // Copying answers with copyWorks, so a test can make it fail halfway through. The other two
    // handlers always succeed and write to one list, which keeps the order of file and folder.
    window->SetDesktop({[this](std::string_view text) {
                          copied.emplace_back(text);
                          return copyWorks;
                        },
                        [this](const std::filesystem::path& file) {
                          opened.push_back(file);
                          return true;
                        },
                        [this](const std::filesystem::path& folder) {
                          opened.push_back(folder);
                          return true;
                        }});
    screen.Step();
  }

  // Built from the temporary folder and not from paths.data, so it keeps naming the usual place
  // even in the test that redirects paths.
  std::filesystem::path Image() const { return dataDir.path() / "image.png"; }
  // The colour the picture on disk shows at a canvas point (y up), or none when it cannot be read.
  std::optional<engine::Color> ImageAt(engine::Vec2 canvas) const {
    const auto picture = engine::ReadPictureFitting(Image(), 1920, 1080);
    if (!picture) return std::nullopt;
    // Scales a canvas point to the size of the picture read: in one of 960 by 540, the point (20,
    // 1060) is pixel (10, 530). The point must lie below 1920 and 1080, as the full value would
    // fall one pixel outside.
    return picture->GetPixel(static_cast<int>(canvas.x * picture->width() / 1920.0f),
                             static_cast<int>(canvas.y * picture->height() / 1080.0f));
  }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  // Steps until the share window is up, checking at every step that it never
  // shows before this share's picture can be read from disk.
  void ShareAndWaitForTheWindow() {
    // The window must be closed when this is called. If it were still open, the loop would not run
    // a single step and nothing of the new share would be checked.
    sns->Open();
    // A share needs four steps; the limit of ten only keeps a broken one from looping forever.
    for (int frame = 0; frame < 10 && !window->IsOpen(); ++frame) {
      screen.Step();
      if (window->IsOpen()) {
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_TRUE(ImageAt({10.0f, 10.0f}).has_value()) << "the window opened before the picture";
      }
    }
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(sns->CurrentState(), ShareState::None);
  }

  // Here too the order counts: folder, paths, clock and store are built before the screen and
  // outlive it.
  testing_support::TempDir dataDir;
  engine::AppPaths paths;
  engine::ServiceScope<engine::AppPaths> pathsScope{paths};
  App::scripts::System::ManualMonotonicClock monotonic;
  engine::ServiceScope<App::scripts::System::MonotonicClock> monotonicScope{monotonic};
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  ui_test::UiScreen screen;
  engine::UiImage* behind = nullptr;
  ShareWindowUI* window = nullptr;
  SNSScreenShotManager* sns = nullptr;
  bool copyWorks = true;
  std::vector<std::string> copied;
  std::vector<std::filesystem::path> opened;
};

// Allows each channel about five steps of an 8-bit colour, since one step is 1/255 or roughly
// 0.004, which covers the rounding on the way through a PNG. Alpha is not compared.
bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

TEST_F(EndingShareTest, TheTextNamesThePlayerOnThreeLinesTheLastStartingWithABlank) {
  const std::string text = SNSScreenShotManager::ShareText("KOVA");
  EXPECT_EQ(text, "[Tinkerlight]\nKOVAはすべてのバグを直しました。\n #Tinkerlight #Corvane");
  // Two line breaks make three lines, with none at the end of the text.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_TRUE(text.substr(text.rfind('\n') + 1).starts_with(" #"));
}

// The rows cover zero, milliseconds that are dropped and not rounded up (999 ms after 01:02:03
// still reads 01:02:03), the last time with two digits of hours, and two beyond it.
TEST_F(EndingShareTest, ThePlayTimeShowsTwoDigitsAFieldAndEveryDigitOfALongPlay) {
  const struct {
    int milliseconds;
    const char* line;
  } cases[] = {
      {0, "プレイタイム\n00:00:00"},
      {((1 * 60 + 2) * 60 + 3) * 1000 + 999, "プレイタイム\n01:02:03"},
      {((99 * 60 + 59) * 60 + 59) * 1000, "プレイタイム\n99:59:59"},
      {((100 * 60 + 0) * 60 + 5) * 1000, "プレイタイム\n100:00:05"},
      {((345 * 60 + 6) * 60 + 7) * 1000, "プレイタイム\n345:06:07"},
  };
  for (const auto& row : cases) {
    // The time has to be stored before the component is added, so each row creates a new stopwatch
    // instead of asking the fixture's.
    store->SetInt(App::scripts::System::SaveDataManager::kPlayTimeKey, row.milliseconds);
    engine::GameObject& object = screen.scene().CreateObject("Stopwatch");
    const auto& stopwatch = object.AddComponent<App::scripts::System::StopwatchPlayTime>();
    EXPECT_EQ(SNSScreenShotManager::PlayTimeLine(stopwatch.GetTime()), row.line) << row.milliseconds;
    // The stopwatch reference ends with the object, so the line is compared before this.
    screen.scene().Destroy(object);
  }
}

// One step a frame: the overlay is up in the frame that is captured and gone
// before the share window opens with this very picture.
TEST_F(EndingShareTest, TheOverlayIsInThePictureAndGoneBeforeTheWindowOpens) {
  App::scripts::System::PlayerName::Set("KOVA");
  // Open takes effect at once: the state and the overlay are there before any step. Four steps
  // follow: ScreenShot, then Close with the file written, then the overlay gone, then the window
  // open.
  sns->Open();
  EXPECT_EQ(sns->CurrentState(), ShareState::Open);
  EXPECT_TRUE(Shown("ResultOverlay"));
  EXPECT_EQ(ui_test::TextOf(screen.scene(), "ResultClearTimeText"), "プレイタイム\n01:02:03");
  screen.Step();
  EXPECT_EQ(sns->CurrentState(), ShareState::ScreenShot);
  screen.Step();
  EXPECT_EQ(sns->CurrentState(), ShareState::Close);
  EXPECT_TRUE(std::filesystem::exists(Image())) << "captured at the end of the step that asked";
  screen.Step();
  EXPECT_FALSE(Shown("ResultOverlay"));
  // The window stays shut for this one frame, so the overlay and the window are never up together.
  EXPECT_FALSE(window->IsOpen());
  screen.Step();
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(ui_test::TextOf(screen.scene(), "ShareText"), SNSScreenShotManager::ShareText("KOVA"));
  EXPECT_TRUE(Shown("ShareImage"));
  EXPECT_FALSE(Shown("ShareImageMissing"));
  // A point in the middle near the bottom, with y counted upwards, where the overlay's ribbon
  // lies. It must differ from the red behind it.
  const auto ribbon = ImageAt({960.0f, 120.0f});
  ASSERT_TRUE(ribbon.has_value());
  EXPECT_FALSE(Near(*ribbon, App::scripts::UI::UiStyle::kRed)) << "the overlay's ribbon is in the picture";
  // This point is near the top left corner, outside the overlay. The result is used without a
  // check because the read just above has already succeeded.
  EXPECT_TRUE(Near(*ImageAt({20.0f, 1060.0f}), App::scripts::UI::UiStyle::kRed)) << "and the screen around it";
  App::scripts::System::PlayerName::Set(App::scripts::System::PlayerName::kInitial);
}

TEST_F(EndingShareTest, ASecondShareOverwritesTheFirstPicture) {
  ShareAndWaitForTheWindow();
  EXPECT_TRUE(Near(*ImageAt({20.0f, 1060.0f}), App::scripts::UI::UiStyle::kRed));
  // Closing is needed before the second share, as the helper stops as soon as it finds the window
  // open.
  screen.ClickObject("ShareCloseButton");
  EXPECT_FALSE(window->IsOpen());
  // The new colour makes the two captures distinguishable; if the first file had stayed, the
  // corner would still be red.
  behind->setColor(App::scripts::UI::UiStyle::kBlue);
  ShareAndWaitForTheWindow();
  EXPECT_TRUE(Near(*ImageAt({20.0f, 1060.0f}), App::scripts::UI::UiStyle::kBlue)) << "the second capture replaced it";
}

TEST_F(EndingShareTest, ShareTwiceInARowRestartsAndSharesTheLaterPicture) {
  sns->Open();
  // After two steps the first share has already written its red picture but not yet opened the
  // window. The helper then calls Open again in the middle of it, and the window has to wait for
  // the blue capture.
  screen.Step(2);
  behind->setColor(App::scripts::UI::UiStyle::kBlue);
  ShareAndWaitForTheWindow();
  EXPECT_TRUE(Near(*ImageAt({20.0f, 1060.0f}), App::scripts::UI::UiStyle::kBlue));
}

// An old picture is never shared: the window shows this share's capture,
// never the one an earlier share left in the folder.
TEST_F(EndingShareTest, AnOlderPictureInTheFolderIsNeverWhatTheWindowShows) {
  // A picture of 4 by 4 pixels, placed where the capture will be written. Its tiny size is what
  // gives it away later.
  engine::CapturedFrame old{4, 4, std::vector<std::uint32_t>(16, 0xFF3F8A4AU)};
  ASSERT_TRUE(engine::SavePng(old, Image().string()));
  ShareAndWaitForTheWindow();
  // Looks at the picture the window holds and not at the file, since the file could be new while
  // the window still showed the old one.
  const auto* image = screen.scene().FindObject("ShareImage")->GetComponent<engine::UiImage>();
  ASSERT_NE(image->picture(), nullptr);
  EXPECT_GT(image->picture()->width(), 4) << "not the old picture";
  // The highest row is the top of the picture, so this is the top left corner, where the red fill
  // shows.
  EXPECT_TRUE(Near(image->picture()->GetPixel(0, image->picture()->height() - 1), App::scripts::UI::UiStyle::kRed));
}

// A capture that cannot be written leaves the window without a picture,
// saying so, with the text still to copy.
TEST_F(EndingShareTest, APictureThatCannotBeWrittenLeavesTheWindowWithoutOne) {
  // A plain file stands where a folder would be needed, so no folder can be made beneath it and
  // the capture has nowhere to go. The stream is a temporary and closes at the end of the line.
  std::ofstream(dataDir.path() / "a-file") << "no folder";
  paths.data = dataDir.path() / "a-file" / "data";
  sns->Open();
  // A fixed number of steps, because the waiting helper insists on a readable picture and would
  // fail here.
  screen.Step(6);
  ASSERT_TRUE(window->IsOpen()) << "the text can still be shared";
  EXPECT_FALSE(Shown("ShareImage"));
  EXPECT_TRUE(Shown("ShareImageMissing"));
  // With no picture both open buttons refuse the press, the folder's as well as the image's.
  EXPECT_FALSE(
      screen.scene().FindObject("ShareOpenImageButton")->GetComponent<App::scripts::UI::ButtonUI>()->Interact());
  EXPECT_FALSE(
      screen.scene().FindObject("ShareOpenFolderButton")->GetComponent<App::scripts::UI::ButtonUI>()->Interact());
  screen.ClickObject("ShareCopyButton");
  EXPECT_EQ(copied, std::vector<std::string>{SNSScreenShotManager::ShareText(App::scripts::System::PlayerName::Get())});
}

TEST_F(EndingShareTest, TheButtonsCopyTheTextAndOpenOnlyThePictureAndItsFolder) {
  ShareAndWaitForTheWindow();
  const std::string text = SNSScreenShotManager::ShareText(App::scripts::System::PlayerName::Get());
  screen.ClickObject("ShareCopyButton");
  EXPECT_EQ(copied, std::vector<std::string>{text});
  EXPECT_EQ(ui_test::TextOf(screen.scene(), "ShareStatusText"), Define::ToText(Define::UiTextID::Share_Copied));
  // From here on the desktop refuses the text, and the status line must change from the message of
  // the first copy.
  copyWorks = false;
  screen.ClickObject("ShareCopyButton");
  EXPECT_EQ(ui_test::TextOf(screen.scene(), "ShareStatusText"), Define::ToText(Define::UiTextID::Share_NotCopied))
      << "a failed copy says so";
  screen.ClickObject("ShareOpenImageButton");
  screen.ClickObject("ShareOpenFolderButton");
  // The whole list is compared: one picture and then its folder, with nothing else handed to the
  // desktop.
  EXPECT_EQ(opened, (std::vector<std::filesystem::path>{Image(), dataDir.path()}));
}

TEST_F(EndingShareTest, AClickSelectsTheTextAndControlCCopiesIt) {
  ShareAndWaitForTheWindow();
  // An injected key stays down until it is released by hand, so Control is held while C is tapped.
  // It is let go before the click, which is then a plain one.
  screen.input().InjectKey(engine::Key::LeftControl, true);
  screen.TapKey(engine::Key::C);
  EXPECT_TRUE(copied.empty()) << "nothing is selected yet";
  screen.input().InjectKey(engine::Key::LeftControl, false);
  screen.ClickObject("ShareTextButton");
  EXPECT_TRUE(window->IsTextSelected());
  EXPECT_TRUE(Shown("ShareTextSelection"));
  // The same keys as before now copy, and exactly once; only the selection is different.
  screen.input().InjectKey(engine::Key::LeftControl, true);
  screen.TapKey(engine::Key::C);
  screen.input().InjectKey(engine::Key::LeftControl, false);
  EXPECT_EQ(copied.size(), 1U);
  screen.TapKey(engine::Key::Escape);
  EXPECT_FALSE(window->IsOpen()) << "the cancel keys close it";
}

}  // namespace
