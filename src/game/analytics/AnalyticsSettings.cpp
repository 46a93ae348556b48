/*
 * Decides whether analytics hits may be sent and prepares the endpoint for logging. ShouldSend
 * combines the settings with the do-not-track answer passed to it, and has IsAcceptedEndpoint
 * check the address through libcurl's URL parser. If the curl library is unavailable, a non-empty
 * endpoint is refused.
 */
#include "game/analytics/AnalyticsSettings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "game/analytics/CurlLibrary.h"

namespace App::scripts::Analytics {

namespace {

std::string UrlPart(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // A part that is absent or can't be read becomes an empty string, which the caller treats as a
  // failed check.
  if (curl.url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
  std::string out(text);
  // The text belongs to curl, so it is copied first and then released with curl's own free.
  curl.free(text);
  return out;
}

bool HasBlankOrControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

}  // namespace

bool DoNotTrackRequested(const char* doNotTrackValue) {
  if (doNotTrackValue == nullptr) return false;
  const std::string_view value(doNotTrackValue);
  return !value.empty() && value != "0" && value != "false";
}

bool DoNotTrackRequested() { return DoNotTrackRequested(std::getenv("DO_NOT_TRACK")); }

bool IsAcceptedEndpoint(std::string_view endpoint) {
  if (endpoint.empty() || HasBlankOrControl(endpoint)) return false;
  const CurlLibrary* curl = CurlLibrary::Get();
  if (curl == nullptr) return false;
  const auto cleanup = [curl](CURLU* url) { curl->url_cleanup(url); };
  std::unique_ptr<CURLU, decltype(cleanup)> url(curl->url(), cleanup);
  if (!url) return false;
  // curl needs a null-terminated string, which a string_view doesn't guarantee.
  const std::string text(endpoint);
  // Without a default scheme curl refuses "example.org/collect", so the
  // scheme the player wrote is the one we check.
  if (curl->url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = UrlPart(*curl, url.get(), CURLUPART_SCHEME);
  return (scheme == "http" || scheme == "https") && !UrlPart(*curl, url.get(), CURLUPART_HOST).empty();
}

std::string EndpointForLog(std::string_view endpoint) {
  const std::size_t scheme = endpoint.find("://");
  const std::size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
  // Limiting the search to the authority keeps an '@' in the path or query from being taken for
  // the end of the user info.
  const std::size_t authorityEnd = std::min(endpoint.find_first_of("/?#", authority), endpoint.size());
  const std::size_t at = endpoint.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < authority) return std::string(endpoint);
  const std::size_t colon = endpoint.substr(0, at).find(':', authority);
  if (colon == std::string_view::npos) return std::string(endpoint);
  return std::string(endpoint.substr(0, colon + 1)) + "***" + std::string(endpoint.substr(at));
}

bool ShouldSend(const AnalyticsSettings& settings, bool doNotTrack) {
  // Checks clear this flag instead of returning, so an empty id with the switch off logs both
  // reasons.
  bool send = true;
  if (!settings.endpoint.empty() && !IsAcceptedEndpoint(settings.endpoint)) {
    engine::Log::Warnf("[GoogleAnalytics] Endpoint refused, only http:// and https:// addresses are accepted: {}",
                       EndpointForLog(settings.endpoint));
    send = false;
  }
  if (HasBlankOrControl(settings.trackingId)) {
    engine::Log::Warnf("[GoogleAnalytics] Tracking id refused, it contains blanks or control characters: \"{}\"",
                       settings.trackingId);
    send = false;
  }
  if (settings.trackingId.empty() || settings.endpoint.empty()) {
    engine::Log::Info("[GoogleAnalytics] Sending off: no tracking id and endpoint configured");
    send = false;
  }
  if (!settings.enabled) {
    engine::Log::Info("[GoogleAnalytics] Sending off: switched off in the settings");
    send = false;
  }
  if (doNotTrack) {
    engine::Log::Info("[GoogleAnalytics] Sending off: DO_NOT_TRACK is set");
    send = false;
  }
  if (send) engine::Log::Infof("[GoogleAnalytics] Sending hits to {}", EndpointForLog(settings.endpoint));
  return send;
}

}  // namespace App::scripts::Analytics
