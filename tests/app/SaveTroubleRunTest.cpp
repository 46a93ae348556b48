// The program meeting a save it cannot write: a read-only data folder, a
// second copy of the game on the same folder, a folder that cannot be used,
// and a delete of the save that must reach the disk at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "ReadOnlyPath.h"
#include "TempDir.h"
#include "engine/prefs/PreferencesStore.h"

extern char** environ;

using namespace std::chrono_literals;
using testing_support::BackgroundTinkerlight;
using testing_support::RunTinkerlight;

namespace {

// The dialog's text for an obstacle in `folder`, as a script writes it.
std::string NoticeFor(const char* reason, const std::filesystem::path& folder) {
  // The doubled backslash puts a backslash and an n into the script, not a line break, since a
  // real one would end the expect-text command halfway through the dialog's text.
  return std::string("セーブできません。\\n") + reason + "ため\\nこのままでは進行が保存されません。\\n場所：\\n" +
         folder.string();
}

std::vector<std::string> ThisEnvironment() {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  return environment;
}

class SaveTroubleRunTest : public ::testing::Test {
 protected:
  // A game started before, with its name and volumes, as a player leaves it.
  void SaveAGame(bool rockRepaired = false) {
    // The folders are made while data is still writable; nothing can be created in it once a test
    // has made it read-only. The store is local, so it is gone before the test goes on to lock the
    // folder or start the program.
    std::filesystem::create_directories(data / "logs");
    auto store = engine::PreferencesStore::Open(data / "prefs.sqlite");
    store->SetInt("REPAIR_IsStart", 1);
    // The 0 is stored explicitly, and the test with two copies reads it back to show that nobody
    // changed it.
    store->SetInt("REPAIR_Rock00_DelRock", rockRepaired ? 1 : 0);
    store->SetString("REPAIR_NAME", "TAFO");
    store->SetInt("REPAIR_SE", 2);
    store->SetInt("REPAIR_BGM", 3);
    // A fatal assertion leaves only this helper: the test is marked as failed, but its body goes
    // on.
    ASSERT_TRUE(store->Flush());
  }

  // Besides building the arguments, this writes the script to disk, replacing the one from an
  // earlier call. The stream closes within the statement, so the file is complete before the
  // program starts.
  std::vector<std::string> Args(const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args{"--headless", "--data-dir", data.string(),      "--log-level",
                                  "info",       "--script",   scriptFile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // Opens the store anew on each call, so the checks see what reached the disk and not values held
  // by an earlier store.
  std::unique_ptr<engine::PreferencesStore> Saved() const {
    return engine::PreferencesStore::Open(data / "prefs.sqlite");
  }

  // Must stay the first member: the two paths below are initialised from it.
  testing_support::TempDir dir;
  std::filesystem::path data = dir.path() / "data";
  std::filesystem::path scriptFile = dir.path() / "run.script";
};

TEST_F(SaveTroubleRunTest, AReadOnlyDataFolderShowsTheSavedGameWarnsAndEndsSayingNothingWasKept) {
  SaveAGame();
  // Being local to the test body, this guard ends before the fixture's TempDir is destroyed.
  const testing_support::ReadOnlyPath readOnly(data);
  if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a folder read-only";

  // No scene is given, so the run begins at the title. The warning and the question about deleting
  // appear in the same DialogWindow, and only the message text tells them apart. The left button
  // turns the deletion down, which is why Continue can still load the game afterwards.
  const auto run =
      RunTinkerlight(Args("wait 130\n"
                          "expect-mode None\n"
                          "expect-window TitleContinueButton open\n"
                          "expect-window DialogWindow open\n"
                          "expect-text DialogMessageText " +
                          NoticeFor("書き込みが許可されていない", data) +
                          "\n"
                          "press-ui DialogCenterButton\n"
                          "expect-window DialogWindow closed\n"
                          // Starting anew over the saved game still asks first.
                          "press-ui TitleStartButton\n"
                          "wait 2\n"
                          "expect-text DialogMessageText セーブデータが\\n削除されますが\\nよろしいですか？\n"
                          "press-ui DialogLeftButton\n"
                          "wait 2\n"
                          "expect-window DialogWindow closed\n"  // told once
                          "press-ui TitleContinueButton\n"
                          "wait 60\n"
                          "expect-log [Scene] load Game\n"
                          "wait 10\n"));

  // The run must end with 1 even though the game itself could be played, because its progress was
  // not kept.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("tinkerlight: progress could not be saved in " + data.string()), std::string::npos)
      << run.output;
  // The name written by SaveAGame is still there, so neither the refused new start nor the play
  // after it touched the save.
  EXPECT_EQ(Saved()->GetString("REPAIR_NAME"), "TAFO");
}

TEST_F(SaveTroubleRunTest, ANoticeInTheGameWaitsForTheWalkAndHoldsTheKeysUntilAnswered) {
  SaveAGame(true);
  // Only the database file is locked this time, not its folder, yet the notice must give the same
  // reason and still name the folder.
  const testing_support::ReadOnlyPath readOnly(data / "prefs.sqlite");
  if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file read-only";

  // The same key is tapped twice. With the dialog open it must leave the mode at Walk, and once
  // the dialog is closed it must open the Console, which shows that the dialog was what held the
  // first tap back.
  const auto run =
      RunTinkerlight(Args("wait 40\n"
                          "expect-mode Walk\n"
                          "expect-window DialogWindow open\n"
                          "expect-text DialogMessageText " +
                              NoticeFor("書き込みが許可されていない", data) +
                              "\n"
                              "tap X\n"
                              "wait 2\n"
                              "expect-mode Walk\n"
                              "press-ui DialogCenterButton\n"
                              "wait 2\n"
                              "expect-window DialogWindow closed\n"
                              "tap X\n"
                              "wait 2\n"
                              "expect-mode Console\n",
                          {"--scene", "Game"}));

  EXPECT_EQ(run.exitCode, 1) << run.output;
}

TEST_F(SaveTroubleRunTest, ASecondCopyOnTheSameFolderSaysTheGameIsRunningAndNeverWritesOverTheFirst) {
  SaveAGame();
  // The first copy gets no script and no frame limit, so it stays up until the signal below. It is
  // started without Args, which leaves the script file to the second copy.
  BackgroundTinkerlight first({"--headless", "--data-dir", data.string(), "--log-level", "info", "--scene", "Game"},
                              ThisEnvironment(), dir.path() / "first.txt");
  ASSERT_TRUE(first.started());
  // The second copy may start only when the first is known to be up, or it would be open which of
  // them has the folder.
  ASSERT_TRUE(first.WaitForOutput("[Scene] load Game", 30s)) << first.Wait().output;

  // The second copy must show the notice and still be playable. Near its end it turns on
  // Rock00_DelRock, which SaveAGame stored as 0, so a write that got through would leave a 1 for
  // the check at the end of the test.
  const auto second =
      RunTinkerlight(Args("wait 130\n"
                          "expect-mode None\n"
                          "expect-window TitleContinueButton open\n"
                          "expect-text DialogMessageText " +
                          NoticeFor("同じフォルダでゲームがすでに起動している", data) +
                          "\n"
                          "press-ui DialogCenterButton\n"
                          "press-ui TitleContinueButton\n"
                          "wait 60\n"
                          "expect-log [Scene] load Game\n"
                          "wait 5\n"
                          "flag Rock00_DelRock on\n"
                          "wait 2\n"));

  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_NE(second.output.find("tinkerlight: the game is already running with the data folder " + data.string()),
            std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find("tinkerlight: progress could not be saved in " + data.string()), std::string::npos)
      << second.output;

  first.Signal(SIGTERM);
  const auto firstRun = first.Wait();
  // An exit code of 0 means that the program handled SIGTERM itself; being killed by it would give
  // 128 + 15 = 143.
  EXPECT_EQ(firstRun.exitCode, 0) << firstRun.output;
  const auto saved = Saved();
  EXPECT_EQ(saved->GetInt("REPAIR_Rock00_DelRock"), 0) << "the second copy wrote nothing";
  // SaveAGame does not write this key, so the value has to come from a run of the game.
  EXPECT_EQ(saved->GetInt("REPAIR_None"), 1) << "the first saved its own progress";
}

TEST_F(SaveTroubleRunTest, AConfirmedDeleteIsOnDiskBeforeANameIsEntered) {
  SaveAGame();
  const auto shot = dir.path() / "after-yes.png";
  // The long wait at the end keeps the program running after the screenshot, so that it is still
  // alive when the test kills it.
  BackgroundTinkerlight game(Args("wait 130\n"
                                  "expect-mode None\n"
                                  "press-ui TitleStartButton\n"
                                  "wait 2\n"
                                  "expect-text DialogRightButtonLabel はい\n"
                                  "press-ui DialogRightButton\n"
                                  "wait 1\n"
                                  "screenshot " +
                                  shot.string() + "\nwait 100000\n"),
                             ThisEnvironment(), dir.path() / "output.txt");
  ASSERT_TRUE(game.started());
  // The picture of the frame after the answer is written once that frame is over.
  ASSERT_TRUE(game.WaitForOutput("[Capture] wrote " + shot.string(), 60s)) << game.Wait().output;
  // SIGKILL cannot be caught, so no saving on exit can help: whatever the store holds afterwards
  // was written while the game ran.
  game.Signal(SIGKILL);
  // Reaps the killed child before the store is opened; the exit code would be 137 and is of no
  // interest.
  game.Wait();

  const auto saved = Saved();
  // The keys must be missing altogether; a value reset to 0 or to an empty text would not pass.
  EXPECT_FALSE(saved->HasKey("REPAIR_IsStart")) << "the old game is gone";
  EXPECT_FALSE(saved->HasKey("REPAIR_NAME"));
  EXPECT_EQ(saved->GetInt("REPAIR_SE"), 2) << "the volumes are kept";
  EXPECT_EQ(saved->GetInt("REPAIR_BGM"), 3);
}

TEST_F(SaveTroubleRunTest, ADataFolderThatCannotBeMadeEndsTheStartWithOneLine) {
  // No folder can be created below a regular file, whatever rights the user has, so this obstacle
  // needs no read-only guard and no skip.
  std::ofstream(dir.path() / "a-file") << "not a folder";
  const auto run =
      RunTinkerlight({"--headless", "--data-dir", (dir.path() / "a-file" / "data").string(), "--frames", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("tinkerlight: cannot use the data folder " + (dir.path() / "a-file" / "data").string()),
            std::string::npos)
      << run.output;
}

}  // namespace
