/*
 * Checks the manager's life cycle, its view and event reports and the number packed into an event,
 * reading the results from the captured log. Make builds the client and manager on one object
 * without running a frame, so a test decides when the session starts. Two parameterized suites
 * install game state readers, report an event and compare whole log lines: one covers the ways to
 * call TrackEvent, the other the value for each data type. The last test checks the enum name
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::Analytics {
namespace {

using GA = GoogleAnalyticsManager;

// Hits built with sending off (no settings service): logged, never sent.
constexpr const char* kLoggedHit = "[GoogleAnalytics] Hit (sending off): v=1&tid=&aip=1&an=Tinkerlight&av=1.00.01&t=";

// The client goes on first, so it is already on the object when the manager is added.
void BuildAnalyticsObject(engine::GameObject& object) {
  object.AddComponent<GoogleAnalyticsClient>();
  object.AddComponent<GoogleAnalyticsManager>();
}

// Compares whole lines, whereas Contains and Count on the log also match parts of a line. A search
// for the view Title, for example, would also match TitleSetting.
bool HasLine(const engine::LogCapture& log, const std::string& line) {
  const auto lines = log.Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class GoogleAnalyticsManagerTest : public ::testing::Test {
 protected:
  // The scene owns the object, so the reference holds only while the manager stays in it.
  // Connecting happens in this call, but the session start waits for the first StepFrame.
  GA& Make() {
    engine::GameObject& object = runtime_.scene().Instantiate(&BuildAnalyticsObject, "GoogleAnalytics");
    return *object.GetComponent<GA>();
  }

  engine::LogCapture log_;
  engine::CoreRuntime runtime_;
};

TEST_F(GoogleAnalyticsManagerTest, ConnectsAtCreationAndStartsTheSessionOnItsFirstFrame) {
  GA& manager = Make();
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Connect"));
  EXPECT_FALSE(log_.Contains("[GoogleAnalytics] Take Session"));
  EXPECT_TRUE(manager.gameObject().persistent());
  runtime_.StepFrame();
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Take Session"));
  EXPECT_TRUE(HasLine(log_, std::string(kLoggedHit) + "event&ec=Session&ea=Start&ni=1&sc=start"));
  EXPECT_EQ(manager.CurrentView(), GA::TrackView::None);
}

// Loading Title twice builds two analytics objects. The first persists through the Game scene, and
// the second has to give way without connecting or starting a session, which is why both log
// counts stay at 1.
TEST_F(GoogleAnalyticsManagerTest, SurvivesSceneLoadsAndASecondOneRemovesItself) {
  runtime_.scenes().Register("Title", [](engine::Scene& scene) { scene.Instantiate(&BuildAnalyticsObject); });
  runtime_.scenes().Register("Game", [](engine::Scene&) {});
  ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Title"));
  runtime_.StepFrame();
  GA* first = runtime_.scene().FindObjectOfType<GA>();
  ASSERT_NE(first, nullptr);

  ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Game"));
  runtime_.StepFrame();
  ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Title"));
  runtime_.StepFrame();

  const auto managers = runtime_.scene().FindObjectsOfType<GA>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers.front(), first);
  EXPECT_EQ(GA::I(), first);
  EXPECT_EQ(log_.Count("[GoogleAnalytics] Connect"), 1u);
  EXPECT_EQ(log_.Count("[GoogleAnalytics] Take Session"), 1u);
}

TEST_F(GoogleAnalyticsManagerTest, SameViewTwiceInARowIsReportedOnce) {
  GA& manager = Make();
  manager.TrackAppview(GA::TrackView::Title);
  // Only a change from the current view is reported, so this call adds neither a log line nor a
  // hit.
  manager.TrackAppview(GA::TrackView::Title);
  EXPECT_EQ(log_.Count("[GoogleAnalytics] Change TrackView : Title"), 1u);
  EXPECT_EQ(log_.Count("t=screenview&cd=Title"), 1u);
  EXPECT_EQ(manager.CurrentView(), GA::TrackView::Title);

  manager.TrackAppview(GA::TrackView::TitleSetting);
  manager.TrackAppview(GA::TrackView::Title);
  // The three matches are the first Title, TitleSetting, and the return to Title. That return
  // counts because only the view just before it is compared.
  EXPECT_EQ(log_.Count("[GoogleAnalytics] Change TrackView : Title"), 3u);  // TitleSetting matches too
  EXPECT_EQ(log_.Count("t=screenview&cd=Title"), 3u);
  EXPECT_TRUE(HasLine(log_, std::string(kLoggedHit) + "screenview&cd=TitleSetting"));
  EXPECT_TRUE(HasLine(log_, "[GoogleAnalytics] Change TrackView : TitleSetting"));
}

TEST_F(GoogleAnalyticsManagerTest, NoneIsNotReportedAtTheStart) {
  GA& manager = Make();
  // A manager that has reported no view holds None, so this is no change.
  manager.TrackAppview(GA::TrackView::None);
  EXPECT_FALSE(log_.Contains("Change TrackView"));
}

// One way of calling TrackEvent with its expected output: line is the full log line including its
// trailing space, and hit is what follows kLoggedHit. The name also becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct FormCase {
  const char* name;
  std::function<void(GA&)> report;
  const char* line;
  const char* hit;
};

// Found by googletest through the argument's namespace; without it a failing case would be shown
// as raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class TrackEventFormTest : public GoogleAnalyticsManagerTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(TrackEventFormTest, LogsAndSendsCategoryLabelActionAndValue) {
  GA& manager = Make();
  // The readers are given in order: position, bugs left, clear time, player name. The two in the
  // middle have the same type, so swapping them would still compile; their different values would
  // show it in the cases below.
  manager.SetGameState({[] {
                          return std::optional<engine::Vec2>(engine::Vec2{12.4f, -3.6f});
                        },
                        [] { return std::optional<int>(7); }, [] { return std::optional<int>(250009); },
                        [] { return std::string("KOVA"); }});
  GetParam().report(manager);
  EXPECT_TRUE(HasLine(log_, GetParam().line)) << GetParam().line;
  EXPECT_TRUE(HasLine(log_, std::string(kLoggedHit) + GetParam().hit)) << GetParam().hit;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TrackEventFormTest,
    ::testing::Values(
        FormCase{"LabelAndDataType",
                 [](GA& m) {
                   // 12.4 rounds to 12 and -3.6 to -4, and 500 is added to each, giving 512 and
                   // 496. With 7 bugs the value is 7 * 1000000 + 512 * 1000 + 496 = 7512496.
                   m.TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Console, GA::EventLabel::Normal,
                                GA::DataType::PositionAndLeftBug);
                 },
                 "[GoogleAnalytics] Track : Button / Normal | Game_Console \\ 7512496 ",
                 "event&ec=Button&ea=Game_Console&el=Normal&ev=7512496"},
        FormCase{"LabelAndNumber",
                 [](GA& m) {
                   // A plain number is sent as given, whatever the readers hold.
                   m.TrackEvent(GA::EventCategory::Button, GA::EventAction::Menu_Setting, GA::EventLabel::SE, 6);
                 },
                 "[GoogleAnalytics] Track : Button / SE | Menu_Setting \\ 6 ",
                 "event&ec=Button&ea=Menu_Setting&el=SE&ev=6"},
        FormCase{"TextAndNumber",
                 [](GA& m) { m.TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Next, "ひみつ", 2); },
                 "[GoogleAnalytics] Track : Button / ひみつ | Game_Next \\ 2 ",
                 "event&ec=Button&ea=Game_Next&el=%E3%81%B2%E3%81%BF%E3%81%A4&ev=2"},
        FormCase{"TextAndDataType",
                 [](GA& m) {
                   // The clear time reader's number goes out unchanged; position and bugs play no
                   // part in it.
                   m.TrackEvent(GA::EventCategory::Ending, GA::EventAction::REPAIR_END, "START",
                                GA::DataType::ClearTime);
                 },
                 "[GoogleAnalytics] Track : Ending / START | REPAIR_END \\ 250009 ",
                 "event&ec=Ending&ea=REPAIR_END&el=START&ev=250009"},
        FormCase{
            "EmptyText",
            [](GA& m) { m.TrackEvent(GA::EventCategory::Movie, GA::EventAction::Success, "", GA::DataType::None); },
            "[GoogleAnalytics] Track : Movie /  | Success \\ 0 ", "event&ec=Movie&ea=Success&el=&ev=0"},
        FormCase{"TypedPlayerNameIsMasked",
                 [](GA& m) {
                   // The name from the fourth reader is replaced by {0} before both the log line
                   // and the hit are written. In the hit the space and braces are then
                   // percent-encoded.
                   m.TrackEvent(GA::EventCategory::Nazo, GA::EventAction::Failed, "DEL KOVA",
                                GA::DataType::PositionAndLeftBug);
                 },
                 "[GoogleAnalytics] Track : Nazo / DEL {0} | Failed \\ 7512496 ",
                 "event&ec=Nazo&ea=Failed&el=DEL%20%7B0%7D&ev=7512496"},
        FormCase{"JoinedPlayerNameIsMasked",
                 [](GA& m) {
                   // The name is also found when an underscore joins it to other text, not just as
                   // a separate word.
                   m.TrackEvent(GA::EventCategory::Nazo, GA::EventAction::Failed, "LILY_KOVA",
                                GA::DataType::PositionAndLeftBug);
                 },
                 "[GoogleAnalytics] Track : Nazo / LILY_{0} | Failed \\ 7512496 ",
                 "event&ec=Nazo&ea=Failed&el=LILY_%7B0%7D&ev=7512496"}),
    [](const auto& param) { return std::string(param.param.name); });

// The state for one data type and the number expected from it. An empty optional means that the
// reader is not installed at all, which differs from a reader that returns 0.
struct ValueCase {
  const char* name;
  GA::DataType type;
  std::optional<engine::Vec2> player;
  std::optional<int> bugs;
  std::optional<int> clearTime;
  int value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class GetValueTest : public GoogleAnalyticsManagerTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GetValueTest, PacksLiveStateOrItsStandIns) {
  const ValueCase& c = GetParam();
  GA& manager = Make();
  GameStateReaders readers;
  if (c.player) readers.playerPosition = [&c] { return c.player; };
  // Tests whether a count is present, not whether it is nonzero, so the case with 0 bugs still
  // installs its reader.
  if (c.bugs) readers.bugCount = [&c] { return c.bugs; };
  if (c.clearTime) readers.clearTime = [&c] { return c.clearTime; };
  manager.SetGameState(std::move(readers));
  manager.TrackEvent(GA::EventCategory::Nazo, GA::EventAction::Display, GA::EventLabel::None, c.type);
  EXPECT_TRUE(HasLine(log_, "[GoogleAnalytics] Track : Nazo / None | Display \\ " + std::to_string(c.value) + " "));
}

const engine::Vec2 kAt{12.4f, -3.6f};

// A position packs as (x + 500) * 1000 + (y + 500) after rounding, with halves going to the even
// neighbour: 0.5 and 2.5 become 0 and 2, hence 500502, while -1.5 and -0.5 become -2 and 0, hence
// 498500. Without a player each part is 900. A missing bug count is -1 alone but 90 when packed,
// so 90 * 1000000 + 512496 = 90512496. With 0 bugs the packed value equals the position alone.
INSTANTIATE_TEST_SUITE_P(
    Encodings, GetValueTest,
    ::testing::Values(ValueCase{"None", GA::DataType::None, kAt, 7, 3723, 0},
                      ValueCase{"Position", GA::DataType::Position, kAt, 7, {}, 512496},
                      ValueCase{"PositionWithoutPlayer", GA::DataType::Position, {}, 7, {}, 900900},
                      ValueCase{"HalvesGoToEven", GA::DataType::Position, engine::Vec2{0.5f, 2.5f}, {}, {}, 500502},
                      ValueCase{
                          "NegativeHalvesGoToEven", GA::DataType::Position, engine::Vec2{-1.5f, -0.5f}, {}, {}, 498500},
                      ValueCase{"LeftBug", GA::DataType::LeftBug, kAt, 7, {}, 7},
                      ValueCase{"LeftBugWithoutWorld", GA::DataType::LeftBug, kAt, {}, {}, -1},
                      ValueCase{"Both", GA::DataType::PositionAndLeftBug, kAt, 7, {}, 7512496},
                      ValueCase{"BothNoBugLeft", GA::DataType::PositionAndLeftBug, kAt, 0, {}, 512496},
                      ValueCase{"OnlyPlayer", GA::DataType::PositionAndLeftBug, kAt, {}, {}, 90512496},
                      ValueCase{"OnlyWorld", GA::DataType::PositionAndLeftBug, {}, 7, {}, 7900900},
                      ValueCase{"TitleScene", GA::DataType::PositionAndLeftBug, {}, {}, {}, 90900900},
                      ValueCase{"ClearTime", GA::DataType::ClearTime, {}, {}, 250009, 250009},
                      ValueCase{"ClearTimeWithoutStopwatch", GA::DataType::ClearTime, kAt, 7, {}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Requires the entry at index n to hold the enum value n, with no gap or duplicate. The size is
// asserted first because the loop indexes the table up to it.
template <class E>
void ExpectTableInValueOrder(int size) {
  const auto table = Brindle::Utility::EnumTable<E>();
  ASSERT_EQ(static_cast<int>(table.size()), size);
  for (int value = 0; value < size; ++value) {
    EXPECT_EQ(static_cast<int>(table[static_cast<std::size_t>(value)].value), value);
  }
}

// The sizes are written out, so adding or removing an enum member means changing its number here.
TEST(GoogleAnalyticsNamesTest, EveryMemberIsNamedInValueOrder) {
  ExpectTableInValueOrder<GA::TrackView>(20);
  ExpectTableInValueOrder<GA::EventCategory>(7);
  ExpectTableInValueOrder<GA::EventLabel>(22);
  ExpectTableInValueOrder<GA::EventAction>(38);
  ExpectTableInValueOrder<GA::DataType>(5);
  // The 38 actions have the values 0 to 37, so 38 is the first one without a name.
  EXPECT_EQ(Brindle::Utility::ToString(static_cast<GA::EventAction>(38)), "38") << "no member prints as its number";
}

}  // namespace
}  // namespace App::scripts::Analytics
