/*
 * Follows a request for a rewarded ad through AdsManager's states and checks what the player sees,
 * what the caller is told, and what is logged and reported. AdsScreen supplies the scene, the
 * input, a clock moved by hand and a test ad network whose kind decides how the ad goes. A request
 * enters Loading; a filled ad goes on to Showing and ends in a reward or in the failure dialog,
 * while an ad that cannot be had leads to the game's own movie and the promotion question. A
 * reward also opens a grace period, so most tests start from a new AdsScreen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "AdsScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/effects/MovieManager.h"

namespace {

using App::scripts::Ads::AdNetworkKind;
using App::scripts::Ads::AdsManager;
using State = AdsManager::State;
using Strings = std::vector<std::string>;
using ads_test::AdsScreen;

constexpr const char* kPromotion = "Corvaneの ボードゲーム\n『ランタンの森』の\nホームページを\nのぞいてみますか？";
constexpr const char* kPage = "https://corvane.example/boardgame/";

// Steps until the ads manager is in `state`, at most `seconds` of game time.
bool AdsReach(AdsScreen& ads, State state, float seconds) {
  // The state is checked before each step, so no step runs if it is already reached. The limit is
  // 60 steps a second: 0.5 s allows 30. The comparison after the loop also covers a state reached
  // by the very last step.
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && ads.State() != state; ++frame) ads.screen.Step();
  return ads.State() == state;
}

// The game's own movie and then the promotion question, from wherever the ad failed.
void AdsExpectFallbackQuestion(AdsScreen& ads) {
  // An ASSERT that fails in here leaves this helper only; the calling test goes on with its own
  // checks.
  ASSERT_TRUE(AdsReach(ads, State::ResourceDialog, 1.0f));
  EXPECT_EQ(ads.Text("DialogMessageText"), kPromotion);
  EXPECT_EQ(ads.Text("DialogLeftButtonLabel"), "いいえ");
  EXPECT_EQ(ads.Text("DialogRightButtonLabel"), "はい");
  EXPECT_FALSE(ads.Shown("LoadingDialog"));
  EXPECT_FALSE(ads.Shown("MovieRecovery"));
}

struct AdsAnswer {
  const char* name;
  std::function<void(AdsScreen&)> answer;
  bool visitsPage;
};

const std::vector<AdsAnswer>& AdsAnswers() {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // for the caller's loop.
  static const std::vector<AdsAnswer> answers{
      {"Escape", [](AdsScreen& s) { s.screen.TapKey(engine::Key::Escape); }, false},
      {"the pad's B", [](AdsScreen& s) { s.PadTap(engine::GamepadButton::B); }, false},
      {"Return on the first highlight",
       [](AdsScreen& s) {
         // This answer is expected to open no page, so the highlight must start on いいえ.
         s.screen.TapKey(engine::Key::Return);
         s.screen.TapKey(engine::Key::Return);
       },
       false},
      {"a click on いいえ", [](AdsScreen& s) { s.screen.ClickObject("DialogLeftButton"); }, false},
      {"a click on はい", [](AdsScreen& s) { s.screen.ClickObject("DialogRightButton"); }, true},
  };
  return answers;
}

// No inventory, the default: the load fails at once, the game's movie plays,
// the board game is offered, and either answer grants the reward.
TEST(AdsManagerTest, WithoutInventoryEitherAnswerToThePromotionGrantsTheReward) {
  for (const AdsAnswer& each : AdsAnswers()) {
    SCOPED_TRACE(each.name);
    // A new screen for each answer: on a shared one, the reward of the first answer would open the
    // grace period and the next request would be granted without a question.
    AdsScreen ads(AdNetworkKind::None);
    ads.Request("hint");
    // No step has run since the request: Loading and its dialog come up inside the call, and the
    // failure is handled in a later step.
    EXPECT_EQ(ads.State(), State::Loading);
    EXPECT_TRUE(ads.Shown("LoadingDialog"));
    AdsExpectFallbackQuestion(ads);
    EXPECT_TRUE(ads.answers.empty()) << "nothing granted before the answer";
    each.answer(ads);
    EXPECT_EQ(ads.answers, Strings{"reward hint"});
    EXPECT_EQ(ads.opened, each.visitsPage ? Strings{kPage} : Strings{});
    EXPECT_EQ(ads.State(), State::None);
    EXPECT_FALSE(ads.Shown("DialogWindow"));
    // The Play report names its source, here Local, while the closing report leaves that field
    // empty, hence the two spaces in it.
    EXPECT_EQ(ads.Reports(), (Strings{"Movie / Local | Play", "Movie /  | Success"}));
    EXPECT_TRUE(ads.log.Contains("[AdsManager] Load開始"));
    EXPECT_TRUE(ads.log.Contains("[AdsManager] Load失敗"));
    EXPECT_TRUE(ads.log.Contains("no fill"));
  }
}

// The game's own movie plays before the question; holding Shift hurries it on.
TEST(AdsManagerTest, WithoutInventoryTheGamesOwnMoviePlaysBeforeThePromotionQuestion) {
  // The third argument is true in this test alone, and here the movie is still playing after three
  // seconds. In the tests that leave it out, the question has to come up within a second, as
  // AdsExpectFallbackQuestion demands.
  AdsScreen ads(AdNetworkKind::None, 640, true);
  ads.Request("hint");
  ASSERT_TRUE(AdsReach(ads, State::ResourceShowing, 0.5f));
  ads.screen.Step(2);
  ASSERT_NE(App::scripts::System::MovieManager::I(), nullptr);
  EXPECT_EQ(ads.MusicVolume(), 0.0f) << "the music pauses while the movie plays";
  EXPECT_EQ(App::scripts::System::MovieManager::I()->CurrentState(),
            App::scripts::System::MovieManager::State::Playing);
  ads.Seconds(3.0f);
  EXPECT_EQ(ads.State(), State::ResourceShowing) << "the question waits for the movie's end";
  EXPECT_FALSE(ads.Shown("DialogWindow"));
  // The key has to stay down while the steps run, so it is let go only after the dialog is reached
  // or the limit has passed.
  ads.screen.input().InjectKey(engine::Key::LeftShift, true);
  EXPECT_TRUE(AdsReach(ads, State::ResourceDialog, 20.0f));
  ads.screen.input().InjectKey(engine::Key::LeftShift, false);
  EXPECT_EQ(ads.Text("DialogMessageText"), kPromotion);
  EXPECT_GT(ads.MusicVolume(), 0.0f) << "and comes back with the question";
  ads.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(ads.answers, Strings{"reward hint"});
}

// A filled ad: the test card counts down to its reward; closing it then grants it.
TEST(AdsManagerTest, AFilledAdWatchedToItsRewardAndClosedGrantsIt) {
  const std::vector<std::pair<const char*, std::function<void(AdsScreen&)>>> closes{
      {"Return",
       [](AdsScreen& s) {
         s.screen.TapKey(engine::Key::Return);
         s.screen.TapKey(engine::Key::Return);
       }},
      {"the pad's B", [](AdsScreen& s) { s.PadTap(engine::GamepadButton::B); }},
      {"a click", [](AdsScreen& s) { s.screen.ClickObject("TestAdCloseButton"); }}};
  for (const auto& [name, close] : closes) {
    SCOPED_TRACE(name);
    AdsScreen ads(AdNetworkKind::Fill);
    ads.Request("hint");
    ads.Seconds(1.5f);
    EXPECT_EQ(ads.State(), State::Loading) << "the test network fills after two seconds";
    EXPECT_TRUE(ads.Shown("LoadingDialog"));
    // 1.5 s have gone, so the fill at 2 s falls well within this second.
    ASSERT_TRUE(AdsReach(ads, State::Showing, 1.0f));
    ads.screen.Step(2);
    EXPECT_FALSE(ads.Shown("LoadingDialog"));
    EXPECT_TRUE(ads.Shown("TestAdCard"));
    EXPECT_EQ(ads.MusicVolume(), 0.0f) << "the music pauses while the ad runs";
    EXPECT_EQ(ads.Text("TestAdTitle"), "テスト広告");
    // Long enough for the reward to be earned. The status text tells the player so, but the caller
    // hears nothing until the card is closed.
    ads.Seconds(5.5f);
    EXPECT_EQ(ads.Text("TestAdStatus"), "ごほうびを もらいました。とじてください。");
    EXPECT_TRUE(ads.answers.empty()) << "the reward waits for the close";
    close(ads);
    EXPECT_FALSE(ads.Shown("TestAdCard"));
    EXPECT_EQ(ads.answers, Strings{"reward hint"});
    EXPECT_EQ(ads.State(), State::None);
    EXPECT_FALSE(ads.Shown("MovieRecovery"));
    EXPECT_GT(ads.MusicVolume(), 0.0f) << "and comes back after it";
    EXPECT_EQ(ads.Reports(), (Strings{"Movie / Ads | Play", "Movie /  | Success"}));
    // Each line is looked for on its own, so this shows that all six were logged, not in which
    // order.
    for (const char* line :
         {"[AdsManager] Setup tinkerlight-rewarded-release-0000", "[AdsManager] Load成功", "[AdsManager] Show開始",
          "[AdsManager] 広告開始", "[AdsManager] リワード取得", "[AdsManager] 広告終了"}) {
      EXPECT_TRUE(ads.log.Contains(line)) << line;
    }
  }
}

// Closed before its reward, by the player or by the ad itself: the failure
// dialog, whose YES calls the refusal back.
TEST(AdsManagerTest, AnAdClosedBeforeItsRewardEndsInTheFailureDialogAndTheRefusal) {
  struct Case {
    const char* name;
    AdNetworkKind network;
    std::function<void(AdsScreen&)> close;
  };
  const std::vector<Case> cases{
      {"the player's Escape", AdNetworkKind::Fill, [](AdsScreen& s) { s.screen.TapKey(engine::Key::Escape); }},
      {"the player's click", AdNetworkKind::Fill, [](AdsScreen& s) { s.screen.ClickObject("TestAdCloseButton"); }},
      {"the ad itself", AdNetworkKind::ClosedEarly, [](AdsScreen& s) { s.Seconds(3.0f); }}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    AdsScreen ads(each.network);
    ads.Request("hint");
    ASSERT_TRUE(AdsReach(ads, State::Showing, 3.0f));
    // One second on the card is too short for the reward, so the same Escape or click that closes
    // an earned ad counts as a refusal here.
    ads.Seconds(1.0f);
    each.close(ads);
    ASSERT_TRUE(AdsReach(ads, State::Close, 0.5f));
    EXPECT_EQ(ads.Text("DialogMessageText"), "失敗しました");
    EXPECT_EQ(ads.Text("DialogCenterButtonLabel"), "YES");
    EXPECT_TRUE(ads.answers.empty());
    // The caller is told when the dialog is answered, not when the ad closes, which is why answers
    // was still empty above.
    ads.screen.ClickObject("DialogCenterButton");
    EXPECT_EQ(ads.answers, Strings{"close hint"});
    EXPECT_EQ(ads.State(), State::None);
    EXPECT_FALSE(ads.Shown("DialogWindow"));
    EXPECT_EQ(ads.Reports(), (Strings{"Movie / Ads | Play", "Movie /  | Failed"}));
    EXPECT_FALSE(ads.ads().Check()) << "a refusal opens no grace period";
  }
}

// Every way an ad cannot be had ends in the game's movie and the promotion.
TEST(AdsManagerTest, AnAdThatFailsToShowNeverLoadsOrNeverComesUpFallsBackToTheMovie) {
  struct Case {
    const char* name;
    AdNetworkKind network;
    std::function<void(AdsScreen&)> wait;
    // What counts is whether this is null. An ad that got as far as being shown has already
    // reported its own Play, and that report then comes before the movie's.
    const char* reports;
  };
  const std::vector<Case> cases{
      {"fails to show", AdNetworkKind::FailToShow, [](AdsScreen& s) { s.Seconds(2.5f); }, "Ads"},
      {"never loads: 30 s", AdNetworkKind::NeverLoads,
       [](AdsScreen& s) {
         // 29.5 s is just inside the limit and the 0.6 s below brings it to 30.1 s, so the pair
         // fixes the limit to within about half a second.
         s.Seconds(29.5f);
         EXPECT_EQ(s.State(), State::Loading);
         EXPECT_TRUE(s.Shown("LoadingDialog"));
         s.Seconds(0.6f);
       },
       nullptr},
      {"never comes up: 120 s", AdNetworkKind::NeverOpens,
       [](AdsScreen& s) {
         ASSERT_TRUE(AdsReach(s, State::Showing, 3.0f));
         // This limit runs from the start of Showing, not from the request: 119.5 s is still
         // inside it and 120.1 s is past it.
         s.Seconds(119.5f);
         EXPECT_EQ(s.State(), State::Showing);
         EXPECT_TRUE(s.Shown("MovieRecovery"));
         s.Seconds(0.6f);
       },
       "Ads"},
      {"never comes up: the recovery button by a click", AdNetworkKind::NeverOpens,
       [](AdsScreen& s) {
         ASSERT_TRUE(AdsReach(s, State::Showing, 3.0f));
         // The button gives the player a way out long before the 120 s are over, and it leads to
         // the same fallback.
         s.screen.ClickObject("MovieRecoveryButton");
       },
       "Ads"},
      {"never comes up: the recovery button by Return", AdNetworkKind::NeverOpens,
       [](AdsScreen& s) {
         ASSERT_TRUE(AdsReach(s, State::Showing, 3.0f));
         s.screen.Step();
         s.screen.TapKey(engine::Key::Return);
         s.screen.TapKey(engine::Key::Return);
       },
       "Ads"},
      {"never comes up: the recovery button by the pad's A", AdNetworkKind::NeverOpens,
       [](AdsScreen& s) {
         ASSERT_TRUE(AdsReach(s, State::Showing, 3.0f));
         s.screen.Step();
         s.PadTap(engine::GamepadButton::A);
         s.PadTap(engine::GamepadButton::A);
       },
       "Ads"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    AdsScreen ads(each.network);
    ads.Request("hint");
    each.wait(ads);
    AdsExpectFallbackQuestion(ads);
    ads.screen.TapKey(engine::Key::Escape);
    EXPECT_EQ(ads.answers, Strings{"reward hint"});
    Strings reports;
    if (each.reports != nullptr) reports.emplace_back("Movie / Ads | Play");
    reports.emplace_back("Movie / Local | Play");
    reports.emplace_back("Movie /  | Success");
    EXPECT_EQ(ads.Reports(), reports);
  }
}

// Within three minutes of a reward the next is granted at once, without the
// loading indicator or an ad, and each such grant starts the period again.
TEST(AdsManagerTest, ARewardWithinTheGracePeriodIsGrantedAtOnceAndStartsThePeriodAgain) {
  AdsScreen ads(AdNetworkKind::None);
  EXPECT_FALSE(ads.ads().Check()) << "no grace period at start";
  ads.Request("first");
  AdsExpectFallbackQuestion(ads);
  ads.screen.TapKey(engine::Key::Escape);
  ASSERT_EQ(ads.answers, Strings{"reward first"});

  for (const char* tag : {"second", "third"}) {
    ads.ClearReports();
    // Moves the clock without running steps. The third request comes 340 s after the first reward,
    // far beyond the 180 s of the period, so it is granted only because the second grant, 170 s
    // earlier, started the period again.
    ads.clock.Advance(std::chrono::seconds(170));
    EXPECT_TRUE(ads.ads().Check());
    ads.Request(tag);
    EXPECT_EQ(ads.answers.back(), std::string("reward ") + tag) << "granted in the same step";
    EXPECT_EQ(ads.State(), State::None);
    ads.screen.Step(3);
    EXPECT_FALSE(ads.Shown("LoadingDialog"));
    EXPECT_FALSE(ads.Shown("DialogWindow"));
    EXPECT_EQ(ads.Reports(), Strings{"Movie /  | Success"}) << "no Play report";
  }
  // One second past the period, counted from the third grant, so the fourth request has to load
  // again.
  ads.clock.Advance(std::chrono::seconds(181));
  EXPECT_FALSE(ads.ads().Check());
  ads.Request("fourth");
  EXPECT_EQ(ads.State(), State::Loading);
  EXPECT_TRUE(ads.Shown("LoadingDialog"));
}

TEST(AdsManagerTest, AClockSetBackBeforeTheLastRewardReadsAsInsideTheGracePeriod) {
  AdsScreen ads(AdNetworkKind::None);
  ads.Request("first");
  AdsExpectFallbackQuestion(ads);
  ads.screen.TapKey(engine::Key::Escape);
  ads.clock.Advance(std::chrono::seconds(181));
  EXPECT_FALSE(ads.ads().Check());
  // The clock now stands 7200 - 181 = 7019 s before the reward. The time since then is negative,
  // which counts as less than three minutes and not as an expired period.
  ads.clock.Advance(-std::chrono::hours(2));
  EXPECT_TRUE(ads.ads().Check());
}

// A second request restarts at Loading with its own callbacks; the first
// caller is never called back, and the first attempt's ad, still loading,
// never speaks again.
TEST(AdsManagerTest, ARequestDuringARequestCallsOnlyTheLaterCallerAndTheEarlierAdStaysSilent) {
  AdsScreen ads(AdNetworkKind::Fill);
  ads.Request("earlier");
  ads.Seconds(1.5f);
  ads.Request("later");
  // The earlier ad would fill 2 s after its request and the later one at 3.5 s. It is now 2.5 s,
  // so the earlier fill is due and must have been ignored, while the later ad is still loading.
  ads.Seconds(1.0f);
  EXPECT_EQ(ads.State(), State::Loading) << "the earlier ad's fill moves nothing";
  EXPECT_EQ(ads.log.Count("[AdsManager] Load成功"), 0u);
  ASSERT_TRUE(AdsReach(ads, State::Showing, 1.5f));
  ads.Seconds(6.0f);
  ads.screen.ClickObject("TestAdCloseButton");
  EXPECT_EQ(ads.answers, Strings{"reward later"});

  // Asked again while the test card is up: the card goes with its ad.
  ads.clock.Advance(std::chrono::seconds(200));
  ads.Request("third");
  ASSERT_TRUE(AdsReach(ads, State::Showing, 3.0f));
  ads.screen.Step(2);
  ASSERT_TRUE(ads.Shown("TestAdCard"));
  ads.Request("fourth");
  ads.screen.Step(2);
  EXPECT_FALSE(ads.Shown("TestAdCard"));
  EXPECT_EQ(ads.State(), State::Loading);
  // The third caller gets neither a reward nor a refusal when its ad is replaced.
  EXPECT_EQ(ads.answers, Strings{"reward later"});
}

// An ad that closes after the fallback took over acts on nothing.
TEST(AdsManagerTest, AnAdClosedAfterItsTimeRanOutActsOnNothing) {
  AdsScreen ads(AdNetworkKind::Fill);
  ads.Request("hint");
  ASSERT_TRUE(AdsReach(ads, State::Showing, 3.0f));
  // The card has been up long enough to earn its reward but is not closed, so the 120 s limit of
  // Showing hands over to the fallback.
  ads.Seconds(120.5f);
  EXPECT_NE(ads.State(), State::Showing);
  ads.screen.ClickObject("TestAdCloseButton");
  EXPECT_TRUE(ads.answers.empty()) << "its reward is not granted outside Showing";
  AdsExpectFallbackQuestion(ads);
  ads.screen.TapKey(engine::Key::Escape);
  // One entry, not two: the reward comes from answering the promotion, and the late close has
  // added none.
  EXPECT_EQ(ads.answers, Strings{"reward hint"});
}

TEST(AdsManagerTest, WithoutInventoryTheBannerShowsNothingAndAFilledOneFollowsShowAndHide) {
  {
    // The inner block destroys this screen and its manager before the filled one is made, so the
    // two do not exist side by side.
    AdsScreen ads(AdNetworkKind::None);
    ads.ads().ShowBanner();
    ads.Seconds(5.0f);
    EXPECT_FALSE(ads.Shown("TestBanner"));
    EXPECT_EQ(ads.screen.scene().FindObject("TestBanner"), nullptr) << "nothing built for it";
  }
  AdsScreen ads(AdNetworkKind::Fill);
  ads.Seconds(3.0f);
  EXPECT_FALSE(ads.Shown("TestBanner")) << "hidden until the game asks for it";
  ads.ads().ShowBanner();
  // The step lets the change reach the screen before it is checked; hiding the banner below is
  // given one as well.
  ads.screen.Step();
  EXPECT_TRUE(ads.Shown("TestBanner"));
  EXPECT_EQ(ads.Text("TestBannerText"), "テスト広告バナー");
  ads.ads().HideBanner();
  ads.screen.Step();
  EXPECT_FALSE(ads.Shown("TestBanner"));
}

TEST(AdsManagerTest, OneManagerLivesThroughSceneLoadsAndASecondRemovesItself) {
  AdsScreen ads(AdNetworkKind::None);
  EXPECT_TRUE(ads.log.Contains("AdsManager start Initialize"));
  EXPECT_TRUE(ads.log.Contains("AdsManager end Initialize"));
  engine::SceneManager& scenes = ads.screen.runtime().scenes();
  // The new scene brings its own AdsManager, so loading it puts a second one beside the manager
  // that survives the load.
  scenes.Register("Other", [](engine::Scene& scene) { scene.CreateObject("AdsManager").AddComponent<AdsManager>(); });
  ASSERT_TRUE(scenes.LoadSceneNow("Other"));
  ads.screen.Step();
  const auto managers = ads.screen.scene().FindObjectsOfType<AdsManager>();
  ASSERT_EQ(managers.size(), 1u);
  // The one left has to be the first, as a replacement would lose a request in progress and the
  // grace period.
  EXPECT_EQ(managers.front(), &ads.ads());
  EXPECT_EQ(AdsManager::I(), &ads.ads());
  // Still one start line in the log: the second manager removed itself without initializing.
  EXPECT_EQ(ads.log.Count("AdsManager start Initialize"), 1u);
}

}  // namespace
