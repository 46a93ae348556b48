#pragma once
#include <string>
#include <string_view>

namespace App::scripts::Analytics {

// Where analytics hits go, and whether they go at all. The app fills it from
// the [analytics] section of the settings file and the --analytics-endpoint /
// --analytics-id options. There is no built-in endpoint: nothing leaves the
// machine unless both a tracking id and an endpoint are given.
struct AnalyticsSettings {
  std::string trackingId;
  std::string endpoint;  // the collect address, http:// or https:// only
  bool enabled = true;   // the player's switch; off keeps id and endpoint but sends nothing
};

// DO_NOT_TRACK set to anything but nothing, "0" or "false" asks us not to send.
bool DoNotTrackRequested(const char* doNotTrackValue);
bool DoNotTrackRequested();  // reads the environment

// An absolute http:// or https:// address with a host.
bool IsAcceptedEndpoint(std::string_view endpoint);

// The endpoint as log lines show it: a password in it ("user:password@host")
// becomes "***"; the rest stays as written.
std::string EndpointForLog(std::string_view endpoint);

// Decided once when the client connects; every reason for staying off is logged.
bool ShouldSend(const AnalyticsSettings& settings, bool doNotTrack);

}  // namespace App::scripts::Analytics
