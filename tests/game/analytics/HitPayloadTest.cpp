/*
 * Checks the exact text of each kind of hit, as built from a tracker and the report's own fields.
 * Every hit starts with the same tracker parameters, followed by its type and fields. UrlEncode is
 * tested alone first, then through the builders, and last comes the removal of the client id for
 * logging.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "game/analytics/MeasurementHit.h"

namespace App::scripts::Analytics {
namespace {

struct EncodeCase {
  const char* text;
  const char* encoded;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class UrlEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeTest, KeepsUnreservedAndPercentEncodesEveryOtherByte) {
  EXPECT_EQ(UrlEncode(GetParam().text), GetParam().encoded);
}

// Encoding works on UTF-8 bytes, so one kana becomes three escapes: ひ gives %E3%81%B2. A space
// becomes %20 and not a plus sign, and a literal plus is escaped as %2B.
INSTANTIATE_TEST_SUITE_P(Cases, UrlEncodeTest,
                         ::testing::Values(EncodeCase{"Dialog_Yes", "Dialog_Yes"}, EncodeCase{"a-b.c~d", "a-b.c~d"},
                                           EncodeCase{"DEL ROCK", "DEL%20ROCK"}, EncodeCase{"a&b=c+d", "a%26b%3Dc%2Bd"},
                                           EncodeCase{"100%", "100%25"}, EncodeCase{"Sign_0", "Sign_0"},
                                           EncodeCase{"ひみつ", "%E3%81%B2%E3%81%BF%E3%81%A4"},
                                           EncodeCase{"Lockヒント 1", "Lock%E3%83%92%E3%83%B3%E3%83%88%201"},
                                           EncodeCase{"\n/?#", "%0A%2F%3F%23"}, EncodeCase{"", ""}));

const Tracker kTracker{"UA-1234-5", "0f8fad5b-d9cb-469f-a165-70867728950e", "Tinkerlight", "1.00.01"};
constexpr const char* kCommon =
    "v=1&tid=UA-1234-5&cid=0f8fad5b-d9cb-469f-a165-70867728950e&aip=1&an=Tinkerlight&av=1.00.01";

TEST(HitPayloadTest, SessionStartIsANonInteractionEventWithSessionControl) {
  EXPECT_EQ(SessionStartHit(kTracker), std::string(kCommon) + "&t=event&ec=Session&ea=Start&ni=1&sc=start");
}

TEST(HitPayloadTest, ScreenViewCarriesTheScreenName) {
  EXPECT_EQ(ScreenViewHit(kTracker, "MenuCharaList"), std::string(kCommon) + "&t=screenview&cd=MenuCharaList");
}

TEST(HitPayloadTest, EventCarriesCategoryActionLabelAndSignedValue) {
  EXPECT_EQ(EventHit(kTracker, "Nazo", "Failed", "DEL ROCK_ひ", -1),
            std::string(kCommon) + "&t=event&ec=Nazo&ea=Failed&el=DEL%20ROCK_%E3%81%B2&ev=-1");
  // An empty label still writes its el parameter, and the largest int is written in full.
  EXPECT_EQ(EventHit(kTracker, "Button", "Game_Search_Icon", "", INT_MAX),
            std::string(kCommon) + "&t=event&ec=Button&ea=Game_Search_Icon&el=&ev=2147483647");
}

TEST(HitPayloadTest, TrackerValuesAreEncodedToo) {
  const Tracker odd{"UA 1&x=y", "id", "Tinker light", "1.0"};
  EXPECT_EQ(ScreenViewHit(odd, "Title"),
            "v=1&tid=UA%201%26x%3Dy&cid=id&aip=1&an=Tinker%20light&av=1.0&t=screenview&cd=Title");
}

TEST(HitPayloadTest, LoggedHitsLeaveOutTheClientIdOnly) {
  // The label's own &cid= is already escaped when the hit is built, so it is not taken for the
  // parameter and stays in the text.
  EXPECT_EQ(WithoutClientId(EventHit(kTracker, "Nazo", "Failed", "x&cid=y", 3)),
            "v=1&tid=UA-1234-5&aip=1&an=Tinkerlight&av=1.00.01&t=event&ec=Nazo&ea=Failed&el=x%26cid%3Dy&ev=3");
  EXPECT_EQ(WithoutClientId("cid=abc"), "");
  // The separator before the id goes with it, leaving no trailing ampersand.
  EXPECT_EQ(WithoutClientId("v=1&cid=abc"), "v=1");
}

}  // namespace
}  // namespace App::scripts::Analytics
