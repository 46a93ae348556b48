#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsSettings.h"

namespace App::scripts::Analytics {
namespace {

TEST(AnalyticsSettingsTest, DoNotTrackValues) {
  EXPECT_FALSE(DoNotTrackRequested(nullptr));
  EXPECT_FALSE(DoNotTrackRequested(""));
  EXPECT_FALSE(DoNotTrackRequested("0"));
  EXPECT_FALSE(DoNotTrackRequested("false"));
  EXPECT_TRUE(DoNotTrackRequested("1"));
  EXPECT_TRUE(DoNotTrackRequested("yes"));
}

struct EndpointCase {
  const char* endpoint;
  bool accepted;
};

void PrintTo(const EndpointCase& c, std::ostream* os) { *os << '"' << c.endpoint << '"'; }

class EndpointTest : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(EndpointTest, OnlyHttpAndHttpsWithAHost) {
  EXPECT_EQ(IsAcceptedEndpoint(GetParam().endpoint), GetParam().accepted) << GetParam().endpoint;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndpointTest,
                         ::testing::Values(EndpointCase{"http://127.0.0.1:8080/collect", true},
                                           EndpointCase{"https://analytics.example.org/collect", true},
                                           EndpointCase{"HTTPS://analytics.example.org/collect", true},
                                           EndpointCase{"ftp://analytics.example.org/collect", false},
                                           EndpointCase{"file:///tmp/hits", false},
                                           EndpointCase{"gopher://example.org/", false},
                                           EndpointCase{"analytics.example.org/collect", false},
                                           EndpointCase{"http://", false}, EndpointCase{"http://exa mple.org/", false},
                                           EndpointCase{"", false}, EndpointCase{"javascript:alert(1)", false}));

struct LogEndpointCase {
  const char* endpoint;
  const char* logged;
};

void PrintTo(const LogEndpointCase& c, std::ostream* os) { *os << '"' << c.endpoint << '"'; }

class EndpointForLogTest : public ::testing::TestWithParam<LogEndpointCase> {};

TEST_P(EndpointForLogTest, HidesThePasswordOnly) { EXPECT_EQ(EndpointForLog(GetParam().endpoint), GetParam().logged); }

INSTANTIATE_TEST_SUITE_P(
    Cases, EndpointForLogTest,
    ::testing::Values(LogEndpointCase{"https://a.example/collect", "https://a.example/collect"},
                      LogEndpointCase{"https://ana:s3cret@a.example/collect", "https://ana:***@a.example/collect"},
                      LogEndpointCase{"http://ana:p@ss:w@a.example:8080/c?x=1", "http://ana:***@a.example:8080/c?x=1"},
                      LogEndpointCase{"https://:s3cret@a.example", "https://:***@a.example"},
                      LogEndpointCase{"https://ana@a.example/collect", "https://ana@a.example/collect"},
                      LogEndpointCase{"https://a.example/c?to=a:b@c", "https://a.example/c?to=a:b@c"},
                      LogEndpointCase{"ana:s3cret@a.example/collect", "ana:***@a.example/collect"},
                      LogEndpointCase{"", ""}));

struct DecisionCase {
  const char* name;
  AnalyticsSettings settings;
  bool doNotTrack;
  bool send;
  const char* reason;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class SendDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(SendDecisionTest, SendsOnlyWithIdAndEndpointAndNobodyObjecting) {
  engine::LogCapture log;
  const DecisionCase& c = GetParam();
  EXPECT_EQ(ShouldSend(c.settings, c.doNotTrack), c.send);
  EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
  EXPECT_FALSE(log.Contains("s3cret")) << "passwords stay out of the log";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendDecisionTest,
    ::testing::Values(
        DecisionCase{"configured",
                     {"UA-1-1", "https://a.example/collect", true},
                     false,
                     true,
                     "[GoogleAnalytics] Sending hits to https://a.example/collect"},
        DecisionCase{"nothing", {}, false, false, "[GoogleAnalytics] Sending off: no tracking id and endpoint"},
        DecisionCase{"noEndpoint", {"UA-1-1", "", true}, false, false, "Sending off: no tracking id and endpoint"},
        DecisionCase{
            "noId", {"", "https://a.example/collect", true}, false, false, "Sending off: no tracking id and endpoint"},
        DecisionCase{"switchedOff",
                     {"UA-1-1", "https://a.example/collect", false},
                     false,
                     false,
                     "[GoogleAnalytics] Sending off: switched off in the settings"},
        DecisionCase{"doNotTrack",
                     {"UA-1-1", "https://a.example/collect", true},
                     true,
                     false,
                     "[GoogleAnalytics] Sending off: DO_NOT_TRACK is set"},
        DecisionCase{"badScheme",
                     {"UA-1-1", "ftp://a.example/collect", true},
                     false,
                     false,
                     "[GoogleAnalytics] Endpoint refused, only http:// and https:// addresses are accepted: "
                     "ftp://a.example/collect"},
        DecisionCase{"passwordInEndpoint",
                     {"UA-1-1", "https://ana:s3cret@a.example/collect", true},
                     false,
                     true,
                     "[GoogleAnalytics] Sending hits to https://ana:***@a.example/collect"},
        DecisionCase{"passwordInRefusedEndpoint",
                     {"UA-1-1", "ftp://ana:s3cret@a.example/collect", true},
                     false,
                     false,
                     "accepted: ftp://ana:***@a.example/collect"},
        DecisionCase{"blankId",
                     {"UA 1", "https://a.example/collect", true},
                     false,
                     false,
                     "[GoogleAnalytics] Tracking id refused"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace App::scripts::Analytics
