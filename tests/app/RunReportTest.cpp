#include <gtest/gtest.h>

#include "RunReport.h"

TEST(RunReportTest, CountsGameStepsAndDrawnFramesAndTakesContributions) {
  tinkerlight::RunReport report;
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
