#pragma once
#include <memory>
#include <string>

namespace App::scripts::Ads {

class AdNetwork;
class BannerView;

// The standard-size banner at the top of the screen during free play.
class AdsBanner {
 public:
  AdsBanner(AdNetwork& network, std::string unitId);
  ~AdsBanner();
  AdsBanner(const AdsBanner&) = delete;
  AdsBanner& operator=(const AdsBanner&) = delete;

  // Creates the network's banner for the release unit and loads it.
  void RequestBanner();
  void Show();
  void Hide();
  void Destroy();

  const std::string& AdUnitId() const { return AdUnitId_; }

 private:
  AdNetwork& _network;
  std::string AdUnitId_;
  std::unique_ptr<BannerView> BannerView_;
};

}  // namespace App::scripts::Ads
