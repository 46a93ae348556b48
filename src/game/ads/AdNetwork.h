#pragma once
#include <functional>
#include <memory>
#include <string>

namespace App::scripts::Ads {

// The ads network as the game sees it: the few operations a phone's ads SDK
// offers and the notifications it sends back. The desktop has no network of
// its own; the game ships one that never fills (NoFillNetwork) and one that
// plays an ad's every outcome for testing (SimulatedNetwork).
//
// Notifications always arrive on the main thread, in a frame's update after
// the call that caused them, never inside it.

// One rewarded video for one unit id.
class RewardedAd {
 public:
  struct Notifications {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> closed;
    std::function<void()> earnedReward;
  };

  virtual ~RewardedAd() = default;
  // Loads with a default request; answers with loaded or failedToLoad.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Full screen: opening, then earnedReward (when watched) before closed, or failedToShow.
  virtual void Show() = 0;

  void Subscribe(Notifications notifications) { *notifications_ = std::move(notifications); }

 protected:
  // What a network hands its later deliveries: empty once the ad is gone, so
  // an ad dropped for a newer one never speaks again.
  std::weak_ptr<const Notifications> listeners() const { return notifications_; }

 private:
  std::shared_ptr<Notifications> notifications_ = std::make_shared<Notifications>();
};

// A standard-size banner at the top of the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
  // Runs once a frame on the main thread: delivers what is due.
  virtual void Update() = 0;
};

}  // namespace App::scripts::Ads
