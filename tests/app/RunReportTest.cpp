#include <gtest/gtest.h>

#include "RunReport.h"

TEST(RunReportTest, AveragesFramesAndTakesContributions) {
  tinkerlight::RunReport report;
  report.RecordFrame(2.0);
  report.RecordFrame(4.0);
  report.AddContributor([](nlohmann::ordered_json& json) { json["bug_count"] = 3; });
  const auto json = report.Build("Game", 0, "");
  EXPECT_EQ(json["frames"], 2);
  EXPECT_EQ(json["scene"], "Game");
  EXPECT_DOUBLE_EQ(json["average_frame_ms"].get<double>(), 3.0);
  EXPECT_DOUBLE_EQ(json["max_frame_ms"].get<double>(), 4.0);
  EXPECT_EQ(json["bug_count"], 3);
  EXPECT_FALSE(json.contains("failure"));
  EXPECT_EQ(report.Build("Game", 1, "x.script:3: failed")["failure"], "x.script:3: failed");
}
