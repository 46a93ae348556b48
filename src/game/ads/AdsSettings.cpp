/*
 * Translates the kinds of ads network to and from their text names and finds the settings in
 * force.
 */
#include "game/ads/AdsSettings.h"

#include <array>
#include <utility>

#include "engine/core/Service.h"

namespace App::scripts::Ads {
namespace {

constexpr std::array<std::pair<AdNetworkKind, std::string_view>, 6> kNames{{
    {AdNetworkKind::None, "none"},
    {AdNetworkKind::Fill, "fill"},
    {AdNetworkKind::FailToShow, "fail_to_show"},
    {AdNetworkKind::ClosedEarly, "closed_early"},
    {AdNetworkKind::NeverLoads, "never_loads"},
    {AdNetworkKind::NeverOpens, "never_opens"},
}};

}  // namespace

// The match is exact, capitals included: "fill" gives Fill, while "Fill" gives no value.
std::optional<AdNetworkKind> AdNetworkKindNamed(std::string_view name) {
  for (const auto& [kind, text] : kNames) {
    if (text == name) return kind;
  }
  return std::nullopt;
}

std::string_view AdNetworkKindName(AdNetworkKind kind) {
  for (const auto& [each, text] : kNames) {
    if (each == kind) return text;
  }
  return "none";
}

const AdsSettings& AdsSettings::Current() {
  // Static, so the returned reference stays valid after the call when no settings are installed.
  static const AdsSettings kDefaults;
  const AdsSettings* installed = engine::Service<AdsSettings>::Find();
  return installed != nullptr ? *installed : kDefaults;
}

}  // namespace App::scripts::Ads
