#include "game/ads/AdsBanner.h"

#include <utility>

#include "game/ads/AdNetwork.h"

namespace App::scripts::Ads {

AdsBanner::AdsBanner(AdNetwork& network, std::string unitId) : _network(network), _AdUnitId(std::move(unitId)) {}

AdsBanner::~AdsBanner() = default;

void AdsBanner::RequestBanner() {
  _BannerView = _network.CreateBanner(_AdUnitId);
  _BannerView->Load();
}

// Show and Hide before RequestBanner have no banner to pass on to.
void AdsBanner::Show() {
  if (_BannerView) _BannerView->Show();
}

void AdsBanner::Hide() {
  if (_BannerView) _BannerView->Hide();
}

void AdsBanner::Destroy() {
  if (_BannerView) _BannerView->Destroy();
  _BannerView.reset();
}

}  // namespace App::scripts::Ads
