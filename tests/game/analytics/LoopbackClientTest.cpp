/*
 * Sends real HTTP requests from the manager and client to a receiver on this machine, and checks
 * both what arrives and what is logged. Start fills in the settings, builds the analytics object
 * and runs one frame, so every test that sends begins with a session start hit. The tests cover a
 * receiver that answers, one that stays silent, a closed port, and sending turned off by the
 * environment. Shutdown is called before the totals are checked, because it writes them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "FakePreferences.h"
#include "LoopbackReceiver.h"
#include "ScopedEnv.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/ClientId.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::Analytics {
namespace {

using namespace std::chrono_literals;
using GA = GoogleAnalyticsManager;
using analytics_test::LoopbackReceiver;
using analytics_test::ScopedEnv;

// Runs the manager and its client against receivers on 127.0.0.1 only; a
// proxy from the environment must not carry the hits elsewhere.
class LoopbackClientTest : public ::testing::Test {
 protected:
  // The settings are filled in before the object is made, so the client finds the endpoint in
  // place. The frame that follows is the manager's first and starts the session, which adds one
  // hit to every count below.
  GA& Start(const std::string& endpoint) {
    settings_ = {"UA-TEST-1", endpoint, true};
    engine::GameObject& object = runtime_.scene().Instantiate(
        [](engine::GameObject& o) {
          o.AddComponent<GoogleAnalyticsClient>();
          o.AddComponent<GA>();
        },
        "GoogleAnalytics");
    runtime_.StepFrame();
    return *object.GetComponent<GA>();
  }

  static GoogleAnalyticsClient& Client(GA& manager) {
    return *manager.gameObject().GetComponent<GoogleAnalyticsClient>();
  }

  // Takes the client id from the store, so it gives the right text only after Start has made one.
  std::string Common() const {
    return "v=1&tid=UA-TEST-1&cid=" + store_.GetString(kClientIdKey, "") + "&aip=1&an=Tinkerlight&av=1.00.01&t=";
  }

  // The fixture's own value keeps a setting on the developer's machine from turning sending off
  // and failing the other tests.
  ScopedEnv doNotTrack_{"DO_NOT_TRACK", nullptr};
  ScopedEnv noProxy_{"no_proxy", "127.0.0.1"};
  // Both spellings are set because libcurl reads either one.
  ScopedEnv noProxyUpper_{"NO_PROXY", "127.0.0.1"};
  engine::LogCapture log_;
  analytics_test::FakePreferences store_;
  engine::ServiceScope<engine::PreferencesStore> storeScope_{store_};
  AnalyticsSettings settings_;
  engine::ServiceScope<AnalyticsSettings> settingsScope_{settings_};
  // Declared last and so destroyed first, while the store, the settings and the environment values
  // that its components use are still there.
  engine::CoreRuntime runtime_;
};

TEST_F(LoopbackClientTest, SessionStartAppViewAndEventArriveExactly) {
  LoopbackReceiver receiver(LoopbackReceiver::Mode::Answer, 3);
  GA& manager = Start(receiver.Url());
  manager.TrackAppview(GA::TrackView::Title);
  manager.TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Hint, "Lockヒント 1", 12);

  // Sending runs beside the frame, so the test has to wait for the three hits: session start, view
  // and event.
  const auto requests = receiver.WaitFor(3, 5s);
  ASSERT_EQ(requests.size(), 3u);
  ASSERT_TRUE(IsClientId(store_.GetString(kClientIdKey, "")));
  EXPECT_EQ(requests[0].body, Common() + "event&ec=Session&ea=Start&ni=1&sc=start");
  EXPECT_EQ(requests[1].body, Common() + "screenview&cd=Title");
  EXPECT_EQ(requests[2].body, Common() + "event&ec=Button&ea=Game_Hint&el=Lock%E3%83%92%E3%83%B3%E3%83%88%201&ev=12");
  for (const auto& request : requests) {
    EXPECT_EQ(request.requestLine, "POST /collect HTTP/1.1");
    EXPECT_NE(request.headers.find("content-type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_NE(request.headers.find("user-agent: tinkerlight/1.00.01"), std::string::npos);
  }

  Client(manager).Shutdown();
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Stopped: 3 sent, 0 not delivered, 0 dropped, 0 given up at shutdown"));
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Hit: v=1&tid=UA-TEST-1&aip=1&an=Tinkerlight&av=1.00.01&t=screenview"));
  EXPECT_FALSE(log_.Contains(store_.GetString(kClientIdKey, ""))) << "the client id stays out of the log";
  EXPECT_FALSE(log_.Contains("cid="));
}

TEST_F(LoopbackClientTest, DoNotTrackKeepsEverythingOnTheMachine) {
  // Replaces the fixture's value for this test and is made before Start, so it is set when the
  // client comes up.
  ScopedEnv doNotTrack("DO_NOT_TRACK", "1");
  LoopbackReceiver receiver(LoopbackReceiver::Mode::Answer, 1);
  GA& manager = Start(receiver.Url());
  manager.TrackAppview(GA::TrackView::Title);

  EXPECT_FALSE(Client(manager).IsSending());
  // With sending off no id is even created, so nothing is left in the preferences.
  EXPECT_FALSE(store_.HasKey(kClientIdKey));
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Sending off: DO_NOT_TRACK is set"));
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Hit (sending off): "));
  // Nothing should arrive, so this waits out its full 300 ms; a longer limit would only slow the
  // test.
  EXPECT_TRUE(receiver.WaitFor(1, 300ms).empty());
}

TEST_F(LoopbackClientTest, ClosedPortLosesTheHitsQuietly) {
  GA& manager = Start("http://127.0.0.1:" + std::to_string(analytics_test::ClosedLoopbackPort()) + "/collect");
  manager.TrackAppview(GA::TrackView::GameMove);
  manager.TrackEvent(GA::EventCategory::Nazo, GA::EventAction::GetCommand, "COMMAND_DelRock", GA::DataType::None);
  runtime_.StepFrame();

  Client(manager).Shutdown();
  // The three are the session start, the view and the event. Each failed on its own, so they count
  // as not delivered and not as given up.
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Stopped: 0 sent, 3 not delivered, 0 dropped, 0 given up at shutdown"));
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Hit not delivered ("));
  ASSERT_TRUE(IsClientId(store_.GetString(kClientIdKey, "")));
  EXPECT_FALSE(log_.Contains(store_.GetString(kClientIdKey, ""))) << "the client id stays out of the log";
}

TEST_F(LoopbackClientTest, SilentReceiverNeitherHoldsTheFrameNorShutdown) {
  LoopbackReceiver blackhole(LoopbackReceiver::Mode::Blackhole);
  GA& manager = Start(blackhole.Url());
  for (int i = 0; i < 10; ++i) {
    manager.TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Item, GA::EventLabel::Tap, i);
    runtime_.StepFrame();
  }
  // A transfer to the blackhole ends only by its 3 s timeout or by shutdown;
  // none has ended, so every report above came back without waiting for it.
  EXPECT_FALSE(log_.Contains("[GoogleAnalytics] Hit not delivered"));

  const auto began = std::chrono::steady_clock::now();
  Client(manager).Shutdown();
  // The bound lies below the 3 s transfer timeout, so a Shutdown that merely waited for the stuck
  // transfer to time out would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2500ms);  // limit 1 s, generous margin
  // The session start and the ten events make 11: one held in transfer and the others waiting
  // behind it, with none dropped for lack of room.
  EXPECT_TRUE(log_.Contains("[GoogleAnalytics] Stopped: 0 sent, 0 not delivered, 0 dropped, 11 given up at shutdown"));
}

}  // namespace
}  // namespace App::scripts::Analytics
