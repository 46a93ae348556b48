/*
 * Sends one analytics hit for each listed view, category, action, label and data type, and checks
 * the spelling or number that arrives over a real loopback connection. The table drives the test:
 * Report turns a row into a tracking call on the manager, the LoopbackReceiver collects the
 * request bodies, and Carries looks for the row's parameter in the body with the matching index.
 * This works only if the hits arrive in table order, after the one hit of the session start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakePreferences.h"
#include "LoopbackReceiver.h"
#include "ScopedEnv.h"
#include "engine/core/CoreRuntime.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::Analytics {
namespace {

using namespace std::chrono_literals;
using GA = GoogleAnalyticsManager;

// Selects which argument of the tracking call a row varies.
enum class Kind { View, Category, Action, Label, Data };

// A member by its value, with the spelling the receiver must get. Written out
// by hand from the report vocabulary: the game's own name lists are what is
// under test.
struct WireName {
  Kind kind;
  int value;
  // Labels the failure message; for data types it is also the expected ToString result, since only
  // their number is sent.
  const char* name;
  const char* sent;  // the parameter the hit carries
};

// Row order is part of the test, as row i is compared with request i + 1. The 92 rows hold 20
// views, 7 categories, 38 actions, 22 labels and 5 data types. The request count, the receiver's
// limit and the queue size all derive from the table, so a new row needs no change there.
constexpr WireName kWireNames[] = {
    {Kind::View, 1, "CorvaneLogo", "cd=CorvaneLogo"},
    {Kind::View, 2, "Title", "cd=Title"},
    {Kind::View, 3, "TitleSetting", "cd=TitleSetting"},
    {Kind::View, 4, "TitleTutorial", "cd=TitleTutorial"},
    {Kind::View, 5, "Tutorial", "cd=Tutorial"},
    {Kind::View, 6, "GameMove", "cd=GameMove"},
    {Kind::View, 7, "ToHint", "cd=ToHint"},
    {Kind::View, 8, "Hint", "cd=Hint"},
    {Kind::View, 9, "Memo", "cd=Memo"},
    {Kind::View, 10, "Item", "cd=Item"},
    {Kind::View, 11, "CommandList", "cd=CommandList"},
    {Kind::View, 12, "Menu", "cd=Menu"},
    {Kind::View, 13, "MenuSetting", "cd=MenuSetting"},
    {Kind::View, 14, "MenuTutorial", "cd=MenuTutorial"},
    {Kind::View, 15, "MenuCharaList", "cd=MenuCharaList"},
    {Kind::View, 16, "MenuCommandList", "cd=MenuCommandList"},
    {Kind::View, 17, "Nazo", "cd=Nazo"},
    {Kind::View, 18, "EndingEvent", "cd=EndingEvent"},
    {Kind::View, 19, "EndingMenu", "cd=EndingMenu"},
    {Kind::View, 0, "None", "cd=None"},  // last: the view starts as None and is never reported twice in a row
    {Kind::Category, 0, "Button", "ec=Button"},
    {Kind::Category, 1, "Movie", "ec=Movie"},
    {Kind::Category, 2, "Tutorial", "ec=Tutorial"},
    {Kind::Category, 3, "Nazo", "ec=Nazo"},
    {Kind::Category, 4, "Event", "ec=Event"},
    {Kind::Category, 5, "Ending", "ec=Ending"},
    {Kind::Category, 6, "Position", "ec=Position"},
    {Kind::Action, 0, "Title_Continue", "ea=Title_Continue"},
    {Kind::Action, 1, "Title_Start", "ea=Title_Start"},
    {Kind::Action, 2, "Title_Corvane", "ea=Title_Corvane"},
    {Kind::Action, 3, "Title_Setting", "ea=Title_Setting"},
    {Kind::Action, 4, "Title_Delete_Save", "ea=Title_Delete_Save"},
    {Kind::Action, 5, "Title_InputName", "ea=Title_InputName"},
    {Kind::Action, 6, "Title_Error_Name", "ea=Title_Error_Name"},
    {Kind::Action, 7, "Game_Console", "ea=Game_Console"},
    {Kind::Action, 8, "Game_Search", "ea=Game_Search"},
    {Kind::Action, 9, "Game_Search_Icon", "ea=Game_Search_Icon"},
    {Kind::Action, 10, "Game_Memo", "ea=Game_Memo"},
    {Kind::Action, 11, "Game_Input", "ea=Game_Input"},
    {Kind::Action, 12, "Game_Next", "ea=Game_Next"},
    {Kind::Action, 13, "Game_Hint", "ea=Game_Hint"},
    {Kind::Action, 14, "Game_CommandList", "ea=Game_CommandList"},
    {Kind::Action, 15, "Game_Item", "ea=Game_Item"},
    {Kind::Action, 16, "Game_Menu", "ea=Game_Menu"},
    {Kind::Action, 17, "Menu_Setting", "ea=Menu_Setting"},
    {Kind::Action, 18, "Menu_Tutorial", "ea=Menu_Tutorial"},
    {Kind::Action, 19, "Menu_ToTitle", "ea=Menu_ToTitle"},
    {Kind::Action, 20, "Menu_CharaList", "ea=Menu_CharaList"},
    {Kind::Action, 21, "Menu_CommandList", "ea=Menu_CommandList"},
    {Kind::Action, 22, "BAD_END_ToGame", "ea=BAD_END_ToGame"},
    {Kind::Action, 23, "REPAIR_END_ToGame", "ea=REPAIR_END_ToGame"},
    {Kind::Action, 24, "REPAIR_END_Share", "ea=REPAIR_END_Share"},
    {Kind::Action, 25, "Solo_END_ToGame", "ea=Solo_END_ToGame"},
    {Kind::Action, 26, "Solo_END_Share", "ea=Solo_END_Share"},
    {Kind::Action, 27, "Play", "ea=Play"},
    {Kind::Action, 28, "Success", "ea=Success"},
    {Kind::Action, 29, "Failed", "ea=Failed"},
    {Kind::Action, 30, "Tutorial", "ea=Tutorial"},
    {Kind::Action, 31, "Display", "ea=Display"},
    {Kind::Action, 32, "GetCommand", "ea=GetCommand"},
    {Kind::Action, 33, "Event", "ea=Event"},
    {Kind::Action, 34, "BAD_END", "ea=BAD_END"},
    {Kind::Action, 35, "SOLO_END", "ea=SOLO_END"},
    {Kind::Action, 36, "REPAIR_END", "ea=REPAIR_END"},
    {Kind::Action, 37, "POSITION", "ea=POSITION"},
    {Kind::Label, 0, "None", "el=None"},
    {Kind::Label, 1, "Open", "el=Open"},
    {Kind::Label, 2, "Close", "el=Close"},
    {Kind::Label, 3, "Back", "el=Back"},
    {Kind::Label, 4, "BGM", "el=BGM"},
    {Kind::Label, 5, "SE", "el=SE"},
    {Kind::Label, 6, "Dialog_No", "el=Dialog_No"},
    {Kind::Label, 7, "Dialog_Yes", "el=Dialog_Yes"},
    {Kind::Label, 8, "Enter", "el=Enter"},
    {Kind::Label, 9, "ESC", "el=ESC"},
    {Kind::Label, 10, "Tap", "el=Tap"},
    {Kind::Label, 11, "Button", "el=Button"},
    {Kind::Label, 12, "Screen", "el=Screen"},
    {Kind::Label, 13, "Left", "el=Left"},
    {Kind::Label, 14, "Right", "el=Right"},
    {Kind::Label, 15, "Hint", "el=Hint"},
    {Kind::Label, 16, "Ads", "el=Ads"},
    {Kind::Label, 17, "Local", "el=Local"},
    {Kind::Label, 18, "START", "el=START"},
    {Kind::Label, 19, "END", "el=END"},
    {Kind::Label, 20, "Normal", "el=Normal"},
    {Kind::Label, 21, "Pause", "el=Pause"},
    // A data type is sent as the number it yields; the player stands at
    // (12.4, -3.6) with 7 bugs left after 25 h 0 min 9 s of play.
    {Kind::Data, 0, "None", "ev=0"},
    {Kind::Data, 1, "Position", "ev=512496"},
    {Kind::Data, 2, "LeftBug", "ev=7"},
    {Kind::Data, 3, "PositionAndLeftBug", "ev=7512496"},
    {Kind::Data, 4, "ClearTime", "ev=250009"},
};

// For events, varies one argument and holds the others at Button, Play, an empty label and 0, so a
// wrong name points to a single enum. The value is cast from the number in the table, which ties
// each number to its spelling: renumbering an enum fails here just as renaming does. The types of
// the last two arguments select the overload.
void Report(GA& manager, const WireName& row) {
  using Category = GA::EventCategory;
  using Action = GA::EventAction;
  switch (row.kind) {
    case Kind::View:
      manager.TrackAppview(static_cast<GA::TrackView>(row.value));
      return;
    case Kind::Category:
      manager.TrackEvent(static_cast<Category>(row.value), Action::Play, "", 0);
      return;
    case Kind::Action:
      manager.TrackEvent(Category::Button, static_cast<Action>(row.value), "", 0);
      return;
    case Kind::Label:
      manager.TrackEvent(Category::Button, Action::Play, static_cast<GA::EventLabel>(row.value), 0);
      return;
    case Kind::Data:
      manager.TrackEvent(Category::Button, Action::Play, "", static_cast<GA::DataType>(row.value));
      return;
  }
}

bool Carries(const std::string& body, const std::string& parameter) {
  // The added separators make only whole parameters match, also at either end of the body. Without
  // them ev=7 would be found in ev=7512496 and cd=Title in cd=TitleSetting.
  return ("&" + body + "&").find("&" + parameter + "&") != std::string::npos;
}

TEST(WireNamesTest, EveryReportedNameArrivesSpelledAsListed) {
  // These guards are declared first so that they are undone last, after the client is gone: an
  // opt-out or a proxy setting on the machine must not keep the hits from the receiver.
  analytics_test::ScopedEnv doNotTrack("DO_NOT_TRACK", nullptr);
  analytics_test::ScopedEnv noProxy("no_proxy", "127.0.0.1");
  analytics_test::ScopedEnv noProxyUpper("NO_PROXY", "127.0.0.1");
  constexpr std::size_t kRows = std::size(kWireNames);
  // One request more than there are rows, 93 in all, leaves room for the session start. The
  // lifetime of 30 s outlasts the 20 s wait below.
  analytics_test::LoopbackReceiver receiver(analytics_test::LoopbackReceiver::Mode::Answer, kRows + 1, 30s);
  analytics_test::FakePreferences store;
  engine::ServiceScope<engine::PreferencesStore> storeScope(store);
  AnalyticsSettings settings{"UA-TEST-1", receiver.Url(), true};
  engine::ServiceScope<AnalyticsSettings> settingsScope(settings);
  engine::CoreRuntime runtime;

  engine::GameObject& object = runtime.scene().Instantiate(
      [](engine::GameObject& o) {
        // The loop below reports all rows without a frame in between, so the queue must be able to
        // hold them all at once; 184 leaves room to spare.
        o.AddComponent<GoogleAnalyticsClient>().limits.queueCapacity = 2 * kRows;
        o.AddComponent<GA>();
      },
      "GoogleAnalytics");
  runtime.StepFrame();  // the session start goes first
  GA& manager = *object.GetComponent<GA>();
  // Fixed answers make the data rows predictable. PositionAndLeftBug is 7 * 1000000 + 512496, the
  // LeftBug and Position rows in one number, and 250009 is handed over ready-made, with 25, 00 and
  // 09 as hours, minutes and seconds.
  manager.SetGameState({[] {
                          return std::optional<engine::Vec2>(engine::Vec2{12.4f, -3.6f});
                        },
                        [] { return std::optional<int>(7); }, [] { return std::optional<int>(250009); },
                        [] { return std::string("KOVA"); }});
  for (const WireName& row : kWireNames) Report(manager, row);

  // No frames are stepped while this blocks, so the hits still queued have to go out without the
  // frame loop.
  const auto requests = receiver.WaitFor(kRows + 1, 20s);
  // An ASSERT, because the loop below indexes requests up to kRows.
  ASSERT_EQ(requests.size(), kRows + 1);
  for (std::size_t i = 0; i < kRows; ++i) {
    const WireName& row = kWireNames[i];
    EXPECT_TRUE(Carries(requests[i + 1].body, row.sent)) << row.name << ": " << requests[i + 1].body;
  }
  // The wire shows only the number of a data type, so its name is checked directly.
  for (const WireName& row : kWireNames) {
    if (row.kind == Kind::Data) {
      EXPECT_EQ(Brindle::Utility::ToString(static_cast<GA::DataType>(row.value)), row.name);
    }
  }
  object.GetComponent<GoogleAnalyticsClient>()->Shutdown();
}

}  // namespace
}  // namespace App::scripts::Analytics
