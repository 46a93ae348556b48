#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdsSettings.h"

namespace App::scripts::Ads {

class TestAdCard;
class TestBannerStrip;

// The desktop's stand-in for a phone's ads network. With no inventory
// (AdNetworkKind::None, the default) every load fails at once and the banner
// stays empty. The other kinds play one outcome each: a fill after
// settings.fillDelay, a test card that earns its reward after
// settings.rewardDelay and closes by a key, button or click, a failure to
// show, an ad that closes itself early, a load that never answers, an ad that
// never comes up. Every wait is counted in game time, and every notification
// is handed out in Update, on the main thread, never inside the call that
// caused it.
class DesktopAdNetwork final : public AdNetwork {
 public:
  explicit DesktopAdNetwork(const AdsSettings& settings);
  ~DesktopAdNetwork() override;
  DesktopAdNetwork(const DesktopAdNetwork&) = delete;
  DesktopAdNetwork& operator=(const DesktopAdNetwork&) = delete;

  void Initialize(std::function<void()> onComplete) override;
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
  void Update() override;

  // What an ad or banner of this network does each frame until it is done;
  // false once it has nothing more to do.
  using Tick = std::function<bool(float deltaTime)>;
  void Run(std::weak_ptr<void> owner, Tick tick);
  AdNetworkKind kind() const { return settings_.network; }
  const AdsSettings& settings() const { return settings_; }
  // Built in the running scene on first need, kept across scene loads.
  TestAdCard& Card();
  TestBannerStrip& Strip();
  // Hide what is built, building nothing.
  void CloseCard();
  void HideStrip();

 private:
  struct Running {
    std::weak_ptr<void> owner;
    Tick tick;
  };

  AdsSettings settings_;
  std::vector<Running> running_;
  std::vector<std::function<void()>> initialized_;
  engine::WeakRef<TestAdCard> card_;
  engine::WeakRef<TestBannerStrip> strip_;
};

}  // namespace App::scripts::Ads
