#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace App::scripts::Ads {

// Which ads network the game talks to. The desktop has none: by default
// every load fails at once, so a hint costs the game's own movie. The others
// play one outcome of a real network each, for testing.
enum class AdNetworkKind {
  None,         // no inventory: every load fails at once, the banner shows nothing
  Fill,         // fills after fillDelay; the test ad earns its reward after rewardDelay
  FailToShow,   // fills, then fails to show
  ClosedEarly,  // fills, then the ad closes itself before its reward
  NeverLoads,   // a load never answers
  NeverOpens,   // fills, then the ad never comes up and never answers
};

std::optional<AdNetworkKind> AdNetworkKindNamed(std::string_view name);
std::string_view AdNetworkKindName(AdNetworkKind kind);

// settings.ini's [ads] section. The app installs one (engine::ServiceScope);
// without one the game uses these defaults.
struct AdsSettings {
  static constexpr std::string_view kDefaultRewardedUnit = "tinkerlight-rewarded-release-0000";
  static constexpr std::string_view kDefaultTestRewardedUnit = "tinkerlight-rewarded-test-0000";
  static constexpr std::string_view kDefaultBannerUnit = "tinkerlight-banner-release-0000";
  static constexpr std::string_view kDefaultPromotionPage = "https://corvane.example/boardgame/";
  using Opener = std::function<bool(std::string_view address)>;

  AdNetworkKind network = AdNetworkKind::None;
  // Game seconds (scaled frame time), never the wall clock.
  float fillDelay = 2.0f;
  float rewardDelay = 5.0f;
  std::string rewardedUnit{kDefaultRewardedUnit};
  std::string testRewardedUnit{kDefaultTestRewardedUnit};
  std::string bannerUnit{kDefaultBannerUnit};
  std::string promotionPage{kDefaultPromotionPage};
  Opener open;  // empty: the desktop's browser

  // The running settings, or the defaults.
  static const AdsSettings& Current();
};

}  // namespace App::scripts::Ads
