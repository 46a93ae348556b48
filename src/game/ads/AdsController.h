#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdsManager.h"

namespace App::scripts::Ads {

class AdNetwork;
struct AdsSettings;
class RewardedAd;

// One rewarded ad of one attempt: made, loaded and shown once, then dropped
// for the next attempt's. Turns the network's notifications into the calls
// the manager handed to Load and Show.
class AdsManager::AdsController {
 public:
  // Never set: the release unit is used. A developer build may flip it to
  // watch the network's published test ads.
  static constexpr bool IS_DEV = false;

  // Picks the unit id (the test unit when IS_DEV) from the settings.
  AdsController(AdNetwork& network, const AdsSettings& settings);
  ~AdsController();
  AdsController(const AdsController&) = delete;
  AdsController& operator=(const AdsController&) = delete;

  void Load(std::function<void()> onLoaded, std::function<void()> onFailedToLoad);
  void Show(std::function<void()> onReward, std::function<void()> onClose, std::function<void()> onFailedToShow);
  bool IsLoaded() const;
  const std::string& GetID() const { return _unitId; }

 private:
  void OnLoaded();
  void OnFailedToLoad(const std::string& message);
  void OnFailedToShow(const std::string& message);
  void OnClosed();

  std::string _unitId;
  std::unique_ptr<RewardedAd> RewaredAd_;
  bool IsLoaded_ = false;
  bool IsReward_ = false;
  std::function<void()> _onLoaded;
  std::function<void()> _onFailedToLoad;
  std::function<void()> _onReward;
  std::function<void()> _onClose;
  std::function<void()> _onFailedToShow;
};

}  // namespace App::scripts::Ads
