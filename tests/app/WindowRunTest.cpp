#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempDir.h"

namespace {

using testing_support::TempDir;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The last run ended in fullscreen; this one asks for a window on the command line.
TEST(WindowRunTest, AWindowAskedForOnTheCommandLineOpensEvenAfterAFullscreenRunAndIsNotRemembered) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (the suite runs under xvfb-run)";
  TempDir dir;
  const std::filesystem::path settings = dir.path() / "settings.ini";
  const std::string before = "[window]\nwidth = 1600\nheight = 900\nfullscreen = true\n";
  std::ofstream(settings) << before;
  const std::filesystem::path report = dir.path() / "run.json";
  testing_support::BackgroundTinkerlight game({"--data-dir", dir.str(), "--scene", "EngineCheck", "--window",
                                               "1000x900", "--frames", "30", "--report", report.string()},
                                              testing_support::WindowedEnvironment(), dir.path() / "output.txt");
  const auto result = game.Wait();
  ASSERT_EQ(result.exitCode, 0) << result.output;

  std::ifstream in(report);
  const auto window = nlohmann::json::parse(in, nullptr, false).value("window", nlohmann::json::object());
  EXPECT_EQ(window.value("fullscreen", true), false) << window.dump();
  EXPECT_EQ(window.value("width", 0), 1000);
  EXPECT_EQ(window.value("height", 0), 900);
  const std::string after = ReadFile(settings);
  EXPECT_NE(after.find("fullscreen = true"), std::string::npos) << "the player's own choice stays:\n" << after;
  EXPECT_NE(after.find("width = 1600"), std::string::npos) << after;
}

}  // namespace
