/*
 * Imitates an ads SDK on the desktop, playing the outcome that the network kind in its settings
 * selects. Ads and banners queue ticks with Run, and Update calls each tick once a frame until it
 * returns false or its owner is gone; this both counts the delays and puts notifications after the
 * call that caused them. The card and the strip belong to the network, are built when first needed
 * and are shared by its ads and banners. Those hold a reference to the network, so it has to
 * outlive them.
 */
#include "game/ads/DesktopAdNetwork.h"

#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/TestAdCard.h"
#include "game/ads/TestBannerStrip.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::Ads {
namespace {

using Listeners = std::weak_ptr<const RewardedAd::Notifications>;

// A notification to whoever still listens; false, so a one-off tick ends with it.
template <class Member, class... Args>
bool Notify(const Listeners& listeners, Member member, const Args&... args) {
  // The lock keeps the callbacks alive during the call, even if the call drops the ad they belong
  // to. A callback left empty is skipped.
  if (const auto live = listeners.lock(); live != nullptr && (*live.*member)) (*live.*member)(args...);
  return false;
}

// One rewarded video of the desktop network. Its waits run as ticks of the
// network that end when the ad is dropped.
class DesktopRewardedAd final : public RewardedAd {
 public:
  explicit DesktopRewardedAd(DesktopAdNetwork& network) : network_(network) {}
  ~DesktopRewardedAd() override {
    // An ad dropped while its card is up takes the card with it.
    if (showing_) network_.CloseCard();
  }
  DesktopRewardedAd(const DesktopRewardedAd&) = delete;
  DesktopRewardedAd& operator=(const DesktopRewardedAd&) = delete;

  void Load() override {
    const Listeners to = listeners();
    switch (network_.kind()) {
      case AdNetworkKind::None:
        network_.Run(alive_, [to](float) { return Notify(to, &Notifications::failedToLoad, std::string("no fill")); });
        return;
      case AdNetworkKind::NeverLoads:
        engine::Log::Debug("[Ads] the test network never answers this load");
        return;
      default:
        // Fill, FailToShow, ClosedEarly and NeverOpens all load alike and differ only in Show.
        // With a fillDelay of 2 and frames of 0.5 seconds, three ticks ask to go on and the fourth
        // reports loaded.
        network_.Run(alive_, [this, to, waited = 0.0f](float deltaTime) mutable {
          waited += deltaTime;
          if (waited < network_.settings().fillDelay) return true;
          // Set before the notification, so IsLoaded already agrees with it inside the callback.
          loaded_ = true;
          return Notify(to, &Notifications::loaded);
        });
    }
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    const Listeners to = listeners();
    if (!loaded_) {
      network_.Run(alive_, [to](float) {
        return Notify(to, &Notifications::failedToShow, std::string("the ad has not been loaded"));
      });
      return;
    }
    loaded_ = false;  // an ad shows once
    switch (network_.kind()) {
      case AdNetworkKind::FailToShow:
        network_.Run(alive_, [to](float) {
          return Notify(to, &Notifications::failedToShow, std::string("the test network fails to show its ads"));
        });
        return;
      case AdNetworkKind::NeverOpens:
        engine::Log::Debug("[Ads] the test ad never comes up");
        return;
      // Fill and ClosedEarly get here; None and NeverLoads never set loaded_ and have returned
      // above.
      default:
        Play(to);
    }
  }

 private:
  // Opens the card at once, then follows it from a tick until it is closed. The first tick only
  // reports opening and counts no time. With a rewardDelay of 5, Fill earns its reward at 5
  // seconds, while ClosedEarly closes the card at 2.5. A card closed sooner in some other way
  // leads to closed without earnedReward.
  void Play(const Listeners& to) {
    network_.Card().Open();
    showing_ = true;
    const float rewardDelay = network_.settings().rewardDelay;
    network_.Card().ShowRemaining(rewardDelay);
    const bool closesEarly = network_.kind() == AdNetworkKind::ClosedEarly;
    network_.Run(alive_, [this, to, rewardDelay, closesEarly, watched = 0.0f, opened = false,
                          earned = false](float deltaTime) mutable {
      if (!opened) {
        opened = true;
        Notify(to, &Notifications::opening);
        return true;
      }
      watched += deltaTime;
      TestAdCard& card = network_.Card();
      if (closesEarly && watched >= rewardDelay / 2.0f) card.Close();
      if (!earned && !closesEarly && watched >= rewardDelay) {
        earned = true;
        card.ShowEarned();
        Notify(to, &Notifications::earnedReward);
      }
      if (card.IsOpen()) {
        if (!earned) card.ShowRemaining(rewardDelay - watched);
        return true;
      }
      // Cleared before the notification, because the callback may drop this ad and its destructor
      // would then close the card again. For the same reason no member is touched after the
      // callback.
      showing_ = false;
      return Notify(to, &Notifications::closed);
    });
  }

  DesktopAdNetwork& network_;
  // Marks the ad as alive; the number in it is not used. Run keeps it weakly, so an ad's ticks end
  // when the ad is destroyed.
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  bool loaded_ = false;
  bool showing_ = false;
};

// The banner of the desktop network: nothing without inventory, else the
// test strip once it has filled, while it is asked to show.
class DesktopBanner final : public BannerView {
 public:
  explicit DesktopBanner(DesktopAdNetwork& network) : network_(network) {}
  ~DesktopBanner() override { Destroy(); }
  DesktopBanner(const DesktopBanner&) = delete;
  DesktopBanner& operator=(const DesktopBanner&) = delete;

  void Load() override {
    switch (network_.kind()) {
      case AdNetworkKind::None:
        engine::Log::Debug("[Ads] no banner: no fill");
        return;
      case AdNetworkKind::NeverLoads:
        return;
      default:
        network_.Run(alive_, [this, waited = 0.0f](float deltaTime) mutable {
          waited += deltaTime;
          if (waited < network_.settings().fillDelay) return true;
          loaded_ = true;
          Apply();
          return false;
        });
    }
  }
  void Show() override {
    // Before the banner has filled this is only remembered; the tick started by Load applies it
    // later.
    wanted_ = true;
    Apply();
  }
  void Hide() override {
    wanted_ = false;
    Apply();
  }
  void Destroy() override {
    wanted_ = false;
    // Has to come before loaded_ is cleared: Apply does nothing for a banner that is not loaded,
    // and the strip would stay up.
    Apply();
    loaded_ = false;
    alive_ = std::make_shared<int>();  // a load still running ends
  }

 private:
  void Apply() {
    if (!loaded_) return;
    if (wanted_) {
      network_.Strip().SetShown(true);
    } else {
      // Goes through HideStrip because Strip would build a strip just to hide it.
      network_.HideStrip();
    }
  }

  DesktopAdNetwork& network_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  bool loaded_ = false;
  // Hidden until the game first asks for it.
  bool wanted_ = false;
};

void DestroyCanvasOf(engine::Component& part) {
  // Climbs to the topmost parent so that the whole tree around the part is destroyed, not the
  // part's object alone.
  engine::GameObject* root = &part.gameObject();
  while (root->parent() != nullptr) root = root->parent();
  root->scene().Destroy(*root);
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(const AdsSettings& settings) : settings_(settings) {}

DesktopAdNetwork::~DesktopAdNetwork() {
  if (TestAdCard* card = card_.get()) DestroyCanvasOf(*card);
  if (TestBannerStrip* strip = strip_.get()) DestroyCanvasOf(*strip);
}

void DesktopAdNetwork::Initialize(std::function<void()> onComplete) {
  engine::Log::Debugf("[Ads] the desktop's ads network: {}", AdNetworkKindName(settings_.network));
  initialized_.push_back(std::move(onComplete));
}

std::unique_ptr<RewardedAd> DesktopAdNetwork::CreateRewardedAd(const std::string& unitId) {
  engine::Log::Debugf("[Ads] rewarded ad for {}", unitId);
  return std::make_unique<DesktopRewardedAd>(*this);
}

std::unique_ptr<BannerView> DesktopAdNetwork::CreateBanner(const std::string& unitId) {
  engine::Log::Debugf("[Ads] banner for {}", unitId);
  return std::make_unique<DesktopBanner>(*this);
}

void DesktopAdNetwork::Run(std::weak_ptr<void> owner, Tick tick) {
  running_.push_back({std::move(owner), std::move(tick)});
}

// Ticks started during this update wait for the next one, as every
// notification waits for a frame after the call that caused it.
void DesktopAdNetwork::Update() {
  // Swapped out first, so a callback that calls Initialize again adds to a fresh list and not to
  // the one being walked.
  for (auto& done : std::exchange(initialized_, {})) {
    if (done) done();
  }
  // With the list moved out, a tick can call Run without disturbing this loop.
  std::vector<Running> due = std::exchange(running_, {});
  std::vector<Running> still;
  for (Running& each : due) {
    const auto owner = each.owner.lock();
    // Checked right before each tick, since an earlier tick of the same update may have dropped
    // this owner.
    if (owner == nullptr) continue;
    if (each.tick(engine::Time::deltaTime())) still.push_back(std::move(each));
  }
  // Ticks that go on keep their place ahead of those started during this update.
  still.insert(still.end(), std::make_move_iterator(running_.begin()), std::make_move_iterator(running_.end()));
  running_ = std::move(still);
}

TestAdCard& DesktopAdNetwork::Card() {
  if (!card_) card_ = UI::UiKit::RefTo(BuildTestAdCard(engine::SceneManager::Current().scene()));
  return *card_;
}

// Unlike Card, this never builds a card, so it does nothing when there is none.
void DesktopAdNetwork::CloseCard() {
  if (TestAdCard* card = card_.get()) card->Close();
}

void DesktopAdNetwork::HideStrip() {
  if (TestBannerStrip* strip = strip_.get()) strip->SetShown(false);
}

TestBannerStrip& DesktopAdNetwork::Strip() {
  if (!strip_) strip_ = UI::UiKit::RefTo(BuildTestBannerStrip(engine::SceneManager::Current().scene()));
  return *strip_;
}

}  // namespace App::scripts::Ads
