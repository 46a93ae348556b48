#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "PlayerSettings.h"
#include "TempDir.h"
#include "WindowChoice.h"

namespace {

using tinkerlight::PlayerSettings;
using tinkerlight::WindowChoice;
using tinkerlight::WindowSize;
using tinkerlight::WindowState;

struct ChoiceCase {
  const char* what;
  std::vector<const char*> args;
  const char* settings;  // settings.ini as the last run left it
  int width;
  int height;
  bool fullscreen;
};

// The command line as the player typed it, settings.ini as the last run wrote it.
WindowChoice Choose(const ChoiceCase& c) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << c.settings;
  std::vector<const char*> args = c.args;
  args.insert(args.begin(), "tinkerlight");
  const auto parsed = tinkerlight::ParseOptions(static_cast<int>(args.size()), args.data());
  EXPECT_TRUE(parsed.options.has_value());
  return tinkerlight::ChooseWindow(*parsed.options, PlayerSettings::Load(file));
}

TEST(WindowChoiceTest, TheCommandLineWinsOverSettingsIni) {
  const char* fullscreenBefore = "[window]\nwidth = 1600\nheight = 900\nfullscreen = true\n";
  const char* windowedBefore = "[window]\nwidth = 1600\nheight = 900\nfullscreen = false\n";
  const ChoiceCase cases[] = {
      {"--window after a fullscreen run opens that window",
       {"--window", "1000x900"},
       fullscreenBefore,
       1000,
       900,
       false},
      {"--fullscreen after a windowed run", {"--fullscreen"}, windowedBefore, 1600, 900, true},
      {"both: fullscreen, coming back to the size asked for",
       {"--window", "1000x900", "--fullscreen"},
       windowedBefore,
       1000,
       900,
       true},
      {"nothing asked: the last run's fullscreen", {}, fullscreenBefore, 1600, 900, true},
      {"nothing asked: the last run's window", {}, windowedBefore, 1600, 900, false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowChoice choice = Choose(c);
    EXPECT_EQ(choice.size.width, c.width);
    EXPECT_EQ(choice.size.height, c.height);
    EXPECT_EQ(choice.fullscreen, c.fullscreen);
    EXPECT_EQ(choice.fromCommandLine, !c.args.empty());
  }
}

struct RememberCase {
  const char* what;
  bool fromCommandLine;
  WindowState opened;
  WindowState ended;
  bool written;
  WindowSize remembered;
  bool fullscreen;
};

TEST(WindowChoiceTest, AWindowAskedForOnceDoesNotReplaceThePlayersOwn) {
  const WindowState window1000{{1000, 900}, false};
  const RememberCase cases[] = {
      {"asked for and left as it opened", true, window1000, window1000, false, {1600, 900}, true},
      {"asked for, then made fullscreen with F11", true, window1000, {{1000, 900}, true}, true, {1600, 900}, true},
      {"asked for, then resized", true, window1000, {{1280, 720}, false}, true, {1280, 720}, false},
      {"from settings.ini: the window it ended with", false, window1000, window1000, true, {1000, 900}, false},
  };
  for (const RememberCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings settings;  // what settings.ini said: fullscreen, 1600x900 to come back to
    settings.window = {1600, 900};
    settings.fullscreen = true;
    const WindowChoice choice{c.opened.size, c.opened.fullscreen, c.fromCommandLine};
    EXPECT_EQ(tinkerlight::RememberWindow(choice, c.opened, c.ended, settings), c.written);
    EXPECT_EQ(settings.window.width, c.remembered.width);
    EXPECT_EQ(settings.window.height, c.remembered.height);
    EXPECT_EQ(settings.fullscreen, c.fullscreen);
  }
}

}  // namespace
