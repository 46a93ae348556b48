/*
 * Starts the whole program headless and judges it from outside, by its exit code, its output and
 * the files it leaves. Most of the checks sit in a script that the program runs: a step that fails
 * gives a non-zero exit code, and the captured output is then printed with the assertion. What a
 * script cannot see, such as the stored name, the renamed store or the report, is read from disk
 * after the program has ended. Each test gets its own temporary folder, so a start finds only the
 * data that the test itself put there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"
#include "engine/prefs/PreferencesStore.h"

using testing_support::RunTinkerlight;

namespace {

// The program as a player starts it, at the title, with the game's own assets.
class TitleRunTest : public ::testing::Test {
 protected:
  // The stream is a temporary that dies at the end of its statement, so the script is flushed and
  // closed before the program opens it. Opening it also truncates the file, so a second call
  // replaces the earlier script.
  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(scriptFile) << script;
    return RunTinkerlight(
        {"--headless", "--data-dir", data.string(), "--log-level", "info", "--script", scriptFile.string()});
  }

  // Must stay the first member: the two paths below are built from it, and members are initialised
  // in the order they are declared.
  testing_support::TempDir dir;
  std::filesystem::path data = dir.path() / "data";
  std::filesystem::path scriptFile = dir.path() / "title.script";
};

// Lines of the message window are turned by touching the screen.
std::string Touch(int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += "click 960 700\nwait 10\n";
  return lines;
}

// The single letter K is refused by the length rule and stays in the field, so typing O, V and A
// after the dialog gives KOVA, not OVA. The doubled backslash in the expected dialog text hands
// the script a backslash and an n, which keeps the expectation on one script line.
TEST_F(TitleRunTest, AFirstStartGoesFromTheLogoThroughTheNameEntryIntoTheGame) {
  const auto run =
      Run("expect-mode Logo\n"
          "wait 10\n"
          "expect-window CorvaneLogo open\n"
          "wait 120\n"
          "expect-mode None\n"
          "expect-window CorvaneLogo closed\n"
          "expect-window TitleContinueButton closed\n"
          "expect-text TitleVersionText ver 1.00.01\n"
          "press-ui TitleStartButton\n"
          "wait 70\n"
          "expect-mode InputName\n"
          "expect-text MessageText あなたの名前を教えてください。\n" +
          Touch(1) +
          "expect-window MessageWindow closed\n"
          "expect-window InputNameWindow open\n"
          "press-ui K\n"
          "press-ui KeyboardEnterButton\n"
          "expect-window DialogWindow open\n"
          "expect-text DialogMessageText 名前は2文字から6文字で\\n入力してください。\n"
          "press-ui DialogCenterButton\n"
          "expect-mode InputName\n"
          "press-ui O\n"
          "press-ui V\n"
          "press-ui A\n"
          "expect-text InputNameText KOVA\n"
          "press-ui KeyboardEnterButton\n"
          "expect-mode Next\n"
          "expect-text MessageText あなたの名前はKOVAですね。\n" +
          Touch(5) +
          "expect-mode NextGameFade\n"
          "wait 40\n"
          "expect-log [Scene] load Game\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // Opened only after the program has exited, so the name can come only from what was written to
  // the file, not from the running game's memory.
  auto store = engine::PreferencesStore::Open(data / "prefs.sqlite");
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "KOVA") << "the name reached the disk";
}

// 4096 bytes of 'x' lack the header that every SQLite file starts with, so the store cannot be
// opened as a database. Once the dialog is dismissed, the start button must still lead on to the
// name entry.
TEST_F(TitleRunTest, ADamagedSaveStoreIsToldOnTheTitleWithWhereItWasKept) {
  std::filesystem::create_directories(data);
  std::ofstream(data / "prefs.sqlite") << std::string(4096, 'x');
  const auto run =
      Run("wait 130\n"
          "expect-mode None\n"
          "expect-window DialogWindow open\n"
          "expect-log [Title] telling the player their damaged save data was kept at\n"
          "press-ui DialogCenterButton\n"
          "expect-window DialogWindow closed\n"
          "wait 60\n"
          "press-ui TitleStartButton\n"
          "wait 2\n"
          "expect-mode ToInputNameFade\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Without this flag the loop would pass when no damaged file was kept at all, since its check
  // runs only for matching names.
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("prefs.sqlite.damaged")) continue;
    kept = true;
    EXPECT_NE(run.output.find(entry.path().string()), std::string::npos) << "the dialog names " << name;
  }
  EXPECT_TRUE(kept);
}

// The game's assets with everything but the world's map linked in; the map is damaged.
void LinkAssetsWithDamagedMap(const std::filesystem::path& assets) {
  const std::filesystem::path built = TINKERLIGHT_BUILD_ASSETS_DIR;
  // The world folder is a real directory rather than a link. Through a linked folder, the damaged
  // map written below would land in the built assets and spoil them for other tests.
  std::filesystem::create_directories(assets / "world");
  for (const auto& entry : std::filesystem::directory_iterator(built)) {
    if (entry.path().filename() != "world") {
      std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(built / "world")) {
    if (entry.path().filename() != "world.tmj") {
      std::filesystem::create_symlink(entry.path(), assets / "world" / entry.path().filename());
    }
  }
  // The array and the object are never closed, so this is not valid JSON.
  std::ofstream(assets / "world" / "world.tmj") << "{\"layers\": [";
}

// The title needs no world to show itself, so its first frame does not wait
// for the world; a world that cannot be read still ends the run with its reason.
TEST_F(TitleRunTest, AWorldThatCannotBeReadEndsTheRunOnceTheTitleIsOnScreen) {
  const std::filesystem::path assets = dir.path() / "assets";
  LinkAssetsWithDamagedMap(assets);
  const std::filesystem::path reportFile = dir.path() / "report.json";
  setenv("TINKERLIGHT_ASSETS_DIR", assets.c_str(), 1);
  const auto run = RunTinkerlight({"--headless", "--data-dir", data.string(), "--log-level", "warn", "--frames", "1",
                                   "--report", reportFile.string()});
  // Cleared before the first assertion, so a failing one cannot leave the variable set for later
  // tests in this process.
  unsetenv("TINKERLIGHT_ASSETS_DIR");

  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("tinkerlight: cannot build the world: "), std::string::npos) << run.output;
  std::ifstream in(reportFile);
  // With exceptions turned off, a missing or broken report gives a discarded value, which the next
  // assertion turns into an ordinary test failure.
  const auto report = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object()) << "the title ran its frame and the run was reported";
  EXPECT_EQ(report["scene"], "Title");
  EXPECT_EQ(report["frames"], 1);
  EXPECT_EQ(report["exit_code"], 1);
  EXPECT_NE(report.value("failure", "").find("cannot build the world: "), std::string::npos);
}

}  // namespace
