/*
 * Checks how RunReport counts frames and writes its strings as JSON, without starting the program.
 * One test reads the object from Build directly, the other has Write make a file and parses it
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RunReport.h"
#include "TempDir.h"

TEST(RunReportTest, CountsGameStepsAndDrawnFramesAndTakesContributions) {
  tinkerlight::RunReport report;
  // The steps add up to 2 + 0 + 1 = 3, while two of the calls count as drawn. The work is 2.0 +
  // 1.0 + 3.0 = 6.0 ms, which over 3 steps averages 2.0.
  report.RecordFrame(2.0, 2, true);
  report.RecordFrame(1.0, 0, true);
  report.RecordFrame(3.0, 1, false);
  report.AddContributor([](nlohmann::ordered_json& json) { json["bug_count"] = 3; });
  const auto json = report.Build("Game", 0, "");
  EXPECT_EQ(json["frames"], 3) << "game steps, whatever the display rate";
  EXPECT_EQ(json["drawn_frames"], 2);
  EXPECT_EQ(json["scene"], "Game");
  EXPECT_DOUBLE_EQ(json["average_frame_ms"].get<double>(), 2.0) << "work per game step";
  EXPECT_DOUBLE_EQ(json["max_frame_ms"].get<double>(), 3.0);
  EXPECT_EQ(json["bug_count"], 3);
  EXPECT_FALSE(json.contains("failure"));
  EXPECT_EQ(report.Build("Game", 1, "x.script:3: failed")["failure"], "x.script:3: failed");
}

// A failed check quotes what the script expected, and a script may hold any
// bytes: the report is written whatever its strings hold, each byte that is
// not UTF-8 as U+FFFD.
TEST(RunReportTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "report.json";
  tinkerlight::RunReport report;
  report.AddContributor([](nlohmann::ordered_json& json) { json["player_name"] = "A\xff"; });
  // An empty result means the report was written.
  ASSERT_EQ(report.Write(file, "Game\xc3", 1, "run.script:2: expect-log: no log line contains \"\xe0\x80\""), "");
  std::ifstream in(file);
  // The parser refuses malformed UTF-8, so a raw byte left in the file would show up as a
  // discarded value.
  const auto json = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(json.is_discarded());
  EXPECT_EQ(json["failure"], "run.script:2: expect-log: no log line contains \"\xef\xbf\xbd\xef\xbf\xbd\"");
  EXPECT_EQ(json["scene"], "Game\xef\xbf\xbd");
  EXPECT_EQ(json["player_name"], "A\xef\xbf\xbd");
}
