/*
 * Plays one scripted repair headless and checks which analytics requests arrive at a receiver on
 * the loopback. The receiver is created before the run because its URL goes onto the command line.
 * The fixture writes the play script and adds each test's analytics options to the common
 * arguments; the tests then search the request bodies. One test expects the hits of a whole
 * session, the other leaves out the tracking id and expects none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "LoopbackReceiver.h"
#include "ProgramRun.h"
#include "TempDir.h"

using analytics_test::LoopbackReceiver;
using testing_support::RunTinkerlight;

namespace {

// The first repair played in the game as a player does, with the analytics
// collector on the loopback.
class AnalyticsRunTest : public ::testing::Test {
 protected:
  testing_support::ProgramResult Run(std::vector<std::string> analytics) {
    std::ofstream(scriptFile) << testing_support::kPastTheFirstTutorial
                              << "warp Rock00\ntap X\nwait 2\ntype DELROCK\ntap Return\nwait 90\n";
    std::vector<std::string> args{"--headless",  "--data-dir", (dir.path() / "data").string(),
                                  "--log-level", "warn",       "--scene",
                                  "Game",        "--script",   scriptFile.string()};
    args.insert(args.end(), analytics.begin(), analytics.end());
    return RunTinkerlight(args);
  }

  // Plain substring search, so a part with several parameters matches only where they stand side
  // by side in that order: "ec=Session&ea=Start" needs ea directly after ec.
  static bool AnyHas(const std::vector<analytics_test::ReceivedRequest>& hits, const std::string& part) {
    return std::any_of(hits.begin(), hits.end(),
                       [&](const auto& hit) { return hit.body.find(part) != std::string::npos; });
  }

  // Declared before scriptFile, whose initializer uses it.
  testing_support::TempDir dir;
  std::filesystem::path scriptFile = dir.path() / "repair.script";
};

TEST_F(AnalyticsRunTest, TheSessionTheScreensAndTheRepairReachTheCollectorWithTheGamesVersion) {
  LoopbackReceiver collector(LoopbackReceiver::Mode::Answer, 32);
  const auto run = Run({"--analytics-endpoint", collector.Url(), "--analytics-id", "UA-TEST-1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto hits = collector.WaitFor(6, std::chrono::seconds(5));
  ASSERT_FALSE(hits.empty()) << run.output;
  // Each part may be found in any hit, so the order of arrival does not matter.
  for (const std::string part :
       {"ec=Session&ea=Start", "t=screenview&cd=Tutorial", "cd=GameMove", "ea=Game_Console&el=Normal",
        "ec=Nazo&ea=Success&el=Rock00_DelRock", "ea=GetCommand&el=COMMAND_DEL_ROCK"}) {
    EXPECT_TRUE(AnyHas(hits, part)) << part;
  }
  // Unlike the parts above, the id and the version must be in every single hit.
  for (const auto& hit : hits) {
    EXPECT_NE(hit.body.find("tid=UA-TEST-1"), std::string::npos) << hit.body;
    EXPECT_NE(hit.body.find("av=1.00.01"), std::string::npos) << hit.body;
  }
}

TEST_F(AnalyticsRunTest, WithoutATrackingIdNothingIsSent) {
  LoopbackReceiver collector(LoopbackReceiver::Mode::Answer, 32);
  const auto run = Run({"--analytics-endpoint", collector.Url()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The run is over by now, so the short wait only leaves time for a request already on its way.
  EXPECT_TRUE(collector.WaitFor(1, std::chrono::milliseconds(300)).empty());
}

}  // namespace
