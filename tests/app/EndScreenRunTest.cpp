// The end screen of each ending played in the program by one device alone:
// its message turned, sharing with the picture written to the data folder,
// and the way back into the game answered as a player answers it. The
// screen is opened as the closing scenes open it; everything after that is
// input of the one device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"

using testing_support::RunTinkerlight;

namespace {

struct EndScreenRun {
  const char* name;
  const char* script;
  std::set<std::string> inputs;  // the script commands that play this device
  bool shares;
};

void PrintTo(const EndScreenRun& run, std::ostream* out) { *out << run.script; }

std::filesystem::path ShotsDir() { return std::filesystem::current_path() / "screenshots" / "endscreen"; }

// What every script may use besides its device: waiting, pictures, checks,
// and the flags and the screen's opening that stand for the ending played.
bool NoInput(const std::string& command) {
  return command == "wait" || command == "shot" || command.starts_with("expect-") || command == "flag" ||
         command == "end-screen";
}

class EndScreenRunTest : public ::testing::TestWithParam<EndScreenRun> {
 protected:
  // The script with its `shot NAME` lines turned into screenshots; fails on a
  // line that plays another device.
  std::string Read(const EndScreenRun& run) {
    std::ifstream in(std::filesystem::path(END_SCREEN_SCRIPTS) / (std::string(run.script) + ".script"));
    EXPECT_TRUE(in) << run.script;
    std::string script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::istringstream words(line);
      std::string command;
      if (!(words >> command) || command.starts_with("#")) continue;
      EXPECT_TRUE(NoInput(command) || run.inputs.count(command) != 0)
          << run.script << ":" << number << ": " << command << " is no input of this device";
      if (command == "shot") {
        script += "screenshot " + (ShotsDir() / (line.substr(5) + ".png")).string() + "\nwait 1\n";
      } else {
        script += line + "\n";
      }
    }
    return script;
  }

  testing_support::TempDir dir;
  std::filesystem::path data = dir.path() / "data";
};

TEST_P(EndScreenRunTest, TheEndScreenIsWorkedToTheEndAndBackIntoTheGameByOneDeviceAlone) {
  const EndScreenRun& run = GetParam();
  std::filesystem::create_directories(ShotsDir());
  const std::filesystem::path script = dir.path() / "run.script";
  std::ofstream(script) << Read(run);
  const auto result = RunTinkerlight({"--headless", "--window", "1920x1080", "--scene", "Game", "--data-dir",
                                      data.string(), "--log-level", "warn", "--script", script.string()});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(std::filesystem::exists(data / "image.png"), run.shares) << "the shared picture, in the data folder";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, EndScreenRunTest,
    ::testing::Values(EndScreenRun{"RepairEndKeys", "repair-end-by-keys", {"press", "release", "tap", "hold"}, true},
                      EndScreenRun{"SoloEndGamepad",
                                   "solo-end-by-gamepad",
                                   {"pad-press", "pad-release", "pad-tap", "pad-hold", "stick", "stick-hold"},
                                   true},
                      EndScreenRun{"BadEndPointer", "bad-end-by-pointer", {"click", "drag"}, false}),
    [](const ::testing::TestParamInfo<EndScreenRun>& param) { return std::string(param.param.name); });

}  // namespace
