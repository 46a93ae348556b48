/*
 * Runs each request for a reward as a state machine, from the call to Show to one of the caller's
 * two callbacks. The plain path is Loading, Showing, Reward. An ad that fails or takes too long
 * leads through ResourceShowing and ResourceDialog to Reward, and one closed unrewarded leads to
 * Close. Entering a state starts its work, its frame step watches the time limit, and leaving it
 * closes windows or resumes the music. Answers from ads, movie and windows mostly return through
 * WhileIn, which ties them to one state and one attempt.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Desktop.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsBanner.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/DesktopAdNetwork.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/effects/MovieManager.h"
#include "game/sound/SoundManager.h"
#include "game/system/TextTable.h"
#include "game/system/UiTextID.h"
#include "game/ui/ads/LoadingDialogUI.h"
#include "game/ui/ads/MovieRecoveryUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"

namespace App::scripts::Ads {
namespace {

using GA = Analytics::GoogleAnalyticsManager;
using Sound = Brindle::SoundManager::Scripts::SoundManager;
using UI::UIManager;
using Machine = Brindle::Utility::StateMachine<AdsManager::State>;

void Report(GA::EventAction action, GA::EventLabel label) {
  if (GA* analytics = GA::I()) analytics->TrackEvent(GA::EventCategory::Movie, action, label, GA::DataType::None);
}

// How an attempt ended carries an empty label.
void ReportEnd(GA::EventAction action) {
  if (GA* analytics = GA::I()) analytics->TrackEvent(GA::EventCategory::Movie, action, "", GA::DataType::None);
}

void PauseMusic() {
  if (Sound* sound = Sound::I()) sound->PauseBGM();
}

void ResumeMusic() {
  if (Sound* sound = Sound::I()) sound->ResumeBGM();
}

void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

// The windows of the running scene's registry; a scene without one has none.
UI::LoadingDialogUI* Loading() { return UIManager::I() != nullptr ? UIManager::I()->LoadingDialog() : nullptr; }
UI::MovieRecoveryUI* Recovery() { return UIManager::I() != nullptr ? UIManager::I()->MovieRecovery() : nullptr; }
UI::DialogWindowUI* Dialog() { return UIManager::I() != nullptr ? UIManager::I()->Dialog() : nullptr; }

// A settings.open that is set takes the place of the desktop's browser. A failure is only logged;
// the answer that led here still grants the reward.
void OpenPromotionPage() {
  const AdsSettings& settings = AdsSettings::Current();
  engine::Log::Infof("[AdsManager] opening {}", settings.promotionPage);
  const bool opened =
      settings.open ? settings.open(settings.promotionPage) : engine::Desktop::OpenUrl(settings.promotionPage);
  if (!opened) engine::Log::Warnf("[AdsManager] could not open {} in a browser", settings.promotionPage);
}

}  // namespace

AdsManager::AdsManager() : AdsManager(std::make_unique<DesktopAdNetwork>(AdsSettings::Current())) {}

// The banner keeps a reference to the network, so _network has to stay declared before _banner and
// _controller: it is then built first and destroyed after both.
AdsManager::AdsManager(std::unique_ptr<AdNetwork> network)
    : _network(std::move(network)),
      _banner(std::make_unique<AdsBanner>(*_network, AdsSettings::Current().bannerUnit)) {}

AdsManager::~AdsManager() = default;

void AdsManager::Awake() {
  engine::Scene& scene = gameObject().scene();
  // The search counts this manager too, so 1 means it is alone. A duplicate returns before its
  // state machine is set up.
  if (scene.FindObjectsOfType<AdsManager>().size() != 1) {
    scene.Destroy(gameObject());
    return;
  }
  gameObject().SetParent(nullptr);
  gameObject().DontDestroyOnLoad();
  _stateMachine.Setup(this, State::None,
                      {&AdsManager::SetupStateNone, &AdsManager::SetupStateLoading, &AdsManager::SetupStateShowing,
                       &AdsManager::SetupStateResourceShowing, &AdsManager::SetupStateResourceDialog,
                       &AdsManager::SetupStateReward, &AdsManager::SetupStateClose});
}

void AdsManager::Start() {
  engine::Log::Debug("AdsManager start Initialize");
  _network->Initialize([] { engine::Log::Debug("AdsManager end Initialize"); });
  _banner->RequestBanner();
}

// The network's notifications of this frame first, so the state's step sees them.
void AdsManager::Update() {
  _network->Update();
  _stateMachine.UpdateState();
}

void AdsManager::Show(std::function<void()> onReward, std::function<void()> onClose) {
  // Both callbacks are stored before the change, since Loading may pass straight on to Reward,
  // which takes _onReward.
  _onReward = std::move(onReward);
  _onClose = std::move(onClose);
  _stateMachine.Change(State::Loading);
}

bool AdsManager::Check() {
  if (!RewardDateTime_) {
    engine::Log::Debug("[AdsManager] no reward yet in this run");
    return false;
  }
  // A reward 179.5 seconds old is still inside the period; one exactly 180 seconds old is not.
  const auto elapsed = std::chrono::duration<double>(engine::WallClock::Current().UtcNow() - *RewardDateTime_);
  engine::Log::Debugf("[AdsManager] {} seconds since the last reward", elapsed.count());
  // A clock set back before the last reward reads as a negative time: inside the period.
  return elapsed < kGracePeriod;
}

void AdsManager::ShowBanner() { _banner->Show(); }
void AdsManager::HideBanner() { _banner->Hide(); }

// Copies the attempt number when the callback is made and compares it when the callback is called.
// One made in attempt 3 does nothing once _attempt is 4, even if the machine is back in the same
// state. Within one attempt the state check lets the first answer through and drops the later
// ones, such as an ad that closes after the recovery window has already moved on to the movie.
std::function<void()> AdsManager::WhileIn(State during, State next) {
  return [this, during, next, attempt = _attempt] {
    if (attempt == _attempt && _stateMachine.CurrentState() == during) _stateMachine.Change(next);
  };
}

void AdsManager::SetupStateNone() {
  _stateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void AdsManager::SetupStateLoading() {
  _stateMachine.Add(
      State::Loading, [this](State) { EnterLoading(); },
      [this] {
        // The time limit is tested first: if it runs out in the very frame the ad becomes ready,
        // the game's own movie plays.
        if (_timer.UpdateTimer()) {
          _stateMachine.Change(State::ResourceShowing);
        } else if (_controller->IsLoaded()) {
          _stateMachine.Change(State::Showing);
        }
      },
      [](State) {
        if (UI::LoadingDialogUI* loading = Loading()) loading->Close();
      });
}

void AdsManager::EnterLoading() {
  // Inside the grace period no ad is made, no window is opened and _attempt stays as it was.
  if (Check()) {
    _stateMachine.Change(State::Reward);
    return;
  }
  // Counted up before the callback for Load is made below, because WhileIn copies the number at
  // that moment.
  ++_attempt;
  _timer.ResetTimer(kLoadingTimeLimit);
  if (UI::LoadingDialogUI* loading = Loading()) loading->Open();
  _controller = std::make_unique<AdsController>(*_network, AdsSettings::Current());
  // Success needs no callback, as the frame step of Loading polls IsLoaded; only a failure has to
  // be passed on.
  _controller->Load([] {}, WhileIn(State::Loading, State::ResourceShowing));
}

void AdsManager::SetupStateShowing() {
  _stateMachine.Add(
      State::Showing, [this](State) { EnterShowing(); },
      [this] {
        // Covers an ad that never answers: once kShowingTimeLimit has run out, the attempt goes on
        // with the game's own movie.
        if (_timer.UpdateTimer()) _stateMachine.Change(State::ResourceShowing);
      },
      [](State) {
        if (UI::MovieRecoveryUI* recovery = Recovery()) recovery->Close();
        ResumeMusic();
      });
}

void AdsManager::EnterShowing() {
  Report(GA::EventAction::Play, GA::EventLabel::Ads);
  PauseMusic();
  _timer.ResetTimer(kShowingTimeLimit);
  // The three answers in order: closed after earning the reward, closed without it, failed to
  // show.
  _controller->Show(WhileIn(State::Showing, State::Reward), WhileIn(State::Showing, State::Close),
                    WhileIn(State::Showing, State::ResourceShowing));
  if (UI::MovieRecoveryUI* recovery = Recovery()) {
    // The recovery window makes the same move as a failed show, so the player need not wait for
    // the time limit.
    recovery->SetupAction(WhileIn(State::Showing, State::ResourceShowing));
    recovery->Open();
  }
}

void AdsManager::SetupStateResourceShowing() {
  _stateMachine.Add(
      State::ResourceShowing,
      [this](State) {
        PauseMusic();
        // UpdateResourceShowing counts from here. A leftover 2 from an earlier visit would go on
        // to 3, and the movie would never start.
        _frameCount = 0;
        Report(GA::EventAction::Play, GA::EventLabel::Local);
      },
      [this] { UpdateResourceShowing(); }, [](State) { ResumeMusic(); });
}

// The movie starts on the state's second frame, once the windows of the ad
// are gone. A scene without the movie goes straight on to the question.
void AdsManager::UpdateResourceShowing() {
  // Testing for exactly 2 makes this act once per visit: frame 1 returns, frame 2 starts the
  // movie, and frame 3 and later return again while it plays.
  if (++_frameCount != 2) return;
  System::MovieManager* movie = System::MovieManager::I();
  if (movie == nullptr) {
    _stateMachine.Change(State::ResourceDialog);
    return;
  }
  movie->Play(WhileIn(State::ResourceShowing, State::ResourceDialog));
}

void AdsManager::SetupStateResourceDialog() {
  _stateMachine.Add(
      State::ResourceDialog, [this](State) { OpenPromotionDialog(); }, Machine::EmptyUpdate,
      [](State) {
        if (UI::DialogWindowUI* dialog = Dialog()) dialog->Close();
      });
}

// Either answer grants the reward; the player who says no has the keys' focus
// and the cancel keys, as a question that sends them out of the game should.
void AdsManager::OpenPromotionDialog() {
  UI::DialogWindowUI* dialog = Dialog();
  if (dialog == nullptr) {
    _stateMachine.Change(State::Reward);
    return;
  }
  dialog->OpenChoice(
      Define::UiText(Define::UiTextID::Ads_PromotionQuestion), Define::UiText(Define::UiTextID::Answer_No),
      WhileIn(State::ResourceDialog, State::Reward), Define::UiText(Define::UiTextID::Answer_Yes),
      [this, grant = WhileIn(State::ResourceDialog, State::Reward)] {
        // Tested here as well as inside grant, which would only hold back the change of state: an
        // answer arriving after the state has ended must not open the page.
        if (_stateMachine.CurrentState() != State::ResourceDialog) return;
        OpenPromotionPage();
        grant();
      },
      UI::DialogWindowUI::Side::Left);
}

void AdsManager::SetupStateReward() {
  _stateMachine.Add(
      State::Reward, [this](State) { EnterReward(); }, Machine::EmptyUpdate, Machine::Empty);
}

void AdsManager::EnterReward() {
  ReportEnd(GA::EventAction::Success);
  // A reward given under the grace period passes here too and renews it: after rewards at 0 and
  // 150 seconds, requests are granted at once until 330.
  RewardDateTime_ = engine::WallClock::Current().UtcNow();
  // The caller may ask again from its callback: the machine is back in None first.
  const std::function<void()> onReward = std::exchange(_onReward, {});
  _onClose = {};
  _stateMachine.Change(State::None);
  Call(onReward);
}

void AdsManager::SetupStateClose() {
  _stateMachine.Add(
      State::Close, [this](State) { EnterClose(); }, Machine::EmptyUpdate, Machine::Empty);
}

// The caller hears of the refusal once the player confirms the window, or at once where there is
// no window. As confirm checks the state first, the machine must already count as being in Close
// when this runs.
void AdsManager::EnterClose() {
  ReportEnd(GA::EventAction::Failed);
  UI::DialogWindowUI* dialog = Dialog();
  const auto confirm = [this, attempt = _attempt] {
    if (attempt != _attempt || _stateMachine.CurrentState() != State::Close) return;
    // Both callbacks are taken out before the caller is told, so a new Show made from inside
    // onClose stores its own pair and nothing here wipes it.
    const std::function<void()> onClose = std::exchange(_onClose, {});
    _onReward = {};
    _stateMachine.Change(State::None);
    // Looked up again rather than captured, since the window belongs to the running scene and that
    // may have changed while waiting for the answer.
    if (UI::DialogWindowUI* shown = Dialog()) shown->Close();
    Call(onClose);
  };
  if (dialog == nullptr) {
    confirm();
    return;
  }
  dialog->Open(Define::UiText(Define::UiTextID::Ads_Failed), Define::UiText(Define::UiTextID::Ads_FailedButton),
               confirm);
}

}  // namespace App::scripts::Ads
