/*
 * Takes each row of a table through the steps from a settings file, a command line and the
 * DO_NOT_TRACK variable to the final decision whether to send, and checks the endpoint and
 * tracking id on the way. The file is written to a fresh temporary folder and the options are
 * parsed from a built argument list; AnalyticsChoice merges the two, and ShouldSend weighs the
 * result against the environment. The environment is the one thing the rows share, so it is set
 * for each row before the decision and cleared after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "AnalyticsChoice.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsSettings.h"

namespace {

struct PrecedenceCase {
  // Also the suffix of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  const char* settingsFile;  // the [analytics] section
  std::vector<const char*> args;
  const char* doNotTrack;  // nullptr: not set
  // Expected after the merge. Rows that switch sending off still expect their endpoint and id, as
  // only `sends` shows the switch.
  const char* endpoint;
  const char* trackingId;
  bool sends;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const PrecedenceCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsPrecedenceTest : public ::testing::TestWithParam<PrecedenceCase> {};

// From settings.ini and the command line to the client's decision, as a start of the game makes it.
TEST_P(AnalyticsPrecedenceTest, OptionsOverSettingsEnabledOverBothDoNotTrackOverEverything) {
  const PrecedenceCase& c = GetParam();
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  // The temporary stream closes at the end of the statement, so the file is complete before Load
  // reads it.
  std::ofstream(file) << "[analytics]\n" << c.settingsFile;
  std::vector<const char*> argv{"tinkerlight"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const auto parsed = tinkerlight::ParseOptions(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(parsed.options);
  if (c.doNotTrack != nullptr) {
    setenv("DO_NOT_TRACK", c.doNotTrack, 1);
  } else {
    // A value inherited from the shell that runs the tests would otherwise decide the row.
    unsetenv("DO_NOT_TRACK");
  }

  engine::LogCapture log;
  const auto chosen = tinkerlight::AnalyticsChoice(*parsed.options, tinkerlight::PlayerSettings::Load(file));
  const bool sends = App::scripts::Analytics::ShouldSend(chosen, App::scripts::Analytics::DoNotTrackRequested());
  // Has to follow DoNotTrackRequested(), which needs the variable. The ASSERT above returns before
  // setenv, so no value is left behind.
  unsetenv("DO_NOT_TRACK");
  EXPECT_EQ(chosen.endpoint, c.endpoint);
  EXPECT_EQ(chosen.trackingId, c.trackingId);
  EXPECT_EQ(sends, c.sends);
}

constexpr const char* kFileSet = "endpoint = https://file.example/collect\ntracking_id = UA-FILE-1\n";
constexpr const char* kFileOff = "endpoint = https://file.example/collect\ntracking_id = UA-FILE-1\nenabled = false\n";
const std::vector<const char*> kOptionsSet{"--analytics-endpoint", "https://option.example/collect", "--analytics-id",
                                           "UA-OPTION-1"};

// The oneOptionOverTheFile row shows that each value is overridden by itself: only the id is given
// as an option, so the id becomes UA-OPTION-1 while the endpoint stays the file's.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsPrecedenceTest,
    ::testing::Values(
        PrecedenceCase{"nothingSet", "", {}, nullptr, "", "", false},
        PrecedenceCase{"settingsFile", kFileSet, {}, nullptr, "https://file.example/collect", "UA-FILE-1", true},
        PrecedenceCase{"optionsOverTheFile", kFileSet, kOptionsSet, nullptr, "https://option.example/collect",
                       "UA-OPTION-1", true},
        PrecedenceCase{"oneOptionOverTheFile",
                       kFileSet,
                       {"--analytics-id", "UA-OPTION-1"},
                       nullptr,
                       "https://file.example/collect",
                       "UA-OPTION-1",
                       true},
        PrecedenceCase{"optionsAlone", "", kOptionsSet, nullptr, "https://option.example/collect", "UA-OPTION-1", true},
        PrecedenceCase{"disabledInTheFile", kFileOff, {}, nullptr, "https://file.example/collect", "UA-FILE-1", false},
        PrecedenceCase{"disabledOverOptions", "enabled = false\n", kOptionsSet, nullptr,
                       "https://option.example/collect", "UA-OPTION-1", false},
        PrecedenceCase{"doNotTrackOverTheFile", kFileSet, {}, "1", "https://file.example/collect", "UA-FILE-1", false},
        PrecedenceCase{"doNotTrackOverOptions", kFileSet, kOptionsSet, "1", "https://option.example/collect",
                       "UA-OPTION-1", false},
        PrecedenceCase{"doNotTrackZeroAsksNothing", kFileSet, kOptionsSet, "0", "https://option.example/collect",
                       "UA-OPTION-1", true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
