#include "game/ads/AdsBanner.h"

#include <utility>

#include "game/ads/AdNetwork.h"

namespace App::scripts::Ads {

AdsBanner::AdsBanner(AdNetwork& network, std::string unitId) : _network(network), AdUnitId_(std::move(unitId)) {}

AdsBanner::~AdsBanner() = default;

void AdsBanner::RequestBanner() {
  BannerView_ = _network.CreateBanner(AdUnitId_);
  BannerView_->Load();
}

// Show and Hide before RequestBanner have no banner to pass on to.
void AdsBanner::Show() {
  if (BannerView_) BannerView_->Show();
}

void AdsBanner::Hide() {
  if (BannerView_) BannerView_->Hide();
}

void AdsBanner::Destroy() {
  if (BannerView_) BannerView_->Destroy();
  BannerView_.reset();
}

}  // namespace App::scripts::Ads
