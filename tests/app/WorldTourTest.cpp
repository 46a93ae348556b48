/*
 * Tours the authored map in the running game. Lists of object names are turned into one long
 * script of warps, checks and screenshots, so each test needs a single start of the program. The
 * script checks states and bug counts itself, while the pictures are examined on disk after the
 * run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ProgramRun.h"
#include "TempDir.h"

using testing_support::RunTinkerlight;
using testing_support::TempDir;

namespace {

// Every world object of the authored map; a new game shows each in its base state.
constexpr const char* kGimmicks[] = {"Rock00",  "Rock01", "Rock02", "Npc00",    "Npc01",  "Npc02",  "Npc03",
                                     "Npc04",   "Npc05",  "Npc06",  "Npc07",    "Npc08",  "Npc09",  "Chair00",
                                     "Chair01", "Sign00", "Door00", "Door01",   "Door02", "Door03", "Door04",
                                     "Door05",  "Wall00", "Road00", "Road01",   "Road02", "Road03", "Tree00",
                                     "Tree01",  "Tree02", "Step00", "Mirror00", "Book00", "Book01"};

// One place in each area, for a picture of it.
constexpr const char* kAreas[] = {"Rock00", "Npc02",  "Npc05", "Npc07",    "Chair00", "Tree02", "Rock01", "Tree01",
                                  "Road03", "Road02", "Npc06", "Mirror00", "Npc08",   "Door01", "Book00", "Book01"};

// A PNG starts with one non-text byte followed by the letters PNG, so the first byte is skipped
// and the next three are compared. A missing file or one under four bytes leaves the stream failed
// and gives false.
bool IsPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  return in && std::string(magic + 1, 3) == "PNG";
}

class WorldTourTest : public ::testing::Test {
 protected:
  // The script stream closes at the end of its statement, before the program reads the file.
  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(scriptFile) << script;
    return RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn", "--scene",
                           "Game", "--script", scriptFile.string()});
  }

  TempDir dir;
  std::filesystem::path scriptFile = dir.path() / "tour.script";
};

}  // namespace

// For Rock00 the loop adds "warp Rock00", "wait 1" and "expect-state Rock00 0", and so on down the
// list. The bug count is checked once, before the first warp.
TEST_F(WorldTourTest, ANewGameShowsEveryObjectInItsBaseStateWithFifteenBugs) {
  std::string script = "wait 2\nexpect-bugs 15\n";
  for (const char* name : kGimmicks) {
    script += std::string("warp ") + name + "\nwait 1\nexpect-state " + name + " 0\n";
  }
  const auto run = Run(script);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The repair takes the count from 15 to 14 and moves the rock to state 1. Event00 then adds five,
// giving 19, and switching it off returns to 14, so the repair must survive the visit.
TEST_F(WorldTourTest, TheFirstRepairAndTheBugCreaturesVisitChangeTheCount) {
  const auto run =
      Run("wait 2\n"
          "warp Rock00\nexpect-near Rock00\n"
          "flag Rock00_DelRock on\nexpect-bugs 14\nexpect-state Rock00 1\n"
          "flag Event00 on\nexpect-bugs 19\n"
          "flag Event00 off\nexpect-bugs 14\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(WorldTourTest, EveryAreaCanBeVisitedAndPictured) {
  std::string script = "wait 2\n";
  for (const char* area : kAreas) {
    script += std::string("warp ") + area + "\nwait 2\nscreenshot " + (dir.path() / area).string() + ".png\n";
  }
  script += "wait 2\n";
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Each area is tested without stopping at the first failure, so one run names every picture that
  // is missing or is no PNG.
  for (const char* area : kAreas) EXPECT_TRUE(IsPng(dir.path() / (std::string(area) + ".png"))) << area;
}
