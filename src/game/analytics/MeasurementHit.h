#pragma once
#include <string>
#include <string_view>

namespace App::scripts::Analytics {

// Who a hit comes from: the property's tracking id, the anonymous client id
// and the app's name and version, carried by every hit.
struct Tracker {
  std::string trackingId;
  std::string clientId;
  std::string appName;
  std::string appVersion;
};

// Percent-encodes everything but the unreserved characters of RFC 3986, byte
// by byte, so UTF-8 text (the Japanese labels) arrives intact.
std::string UrlEncode(std::string_view text);

// Measurement Protocol version 1 payloads (the body of one POST each).
std::string SessionStartHit(const Tracker& tracker);
std::string ScreenViewHit(const Tracker& tracker, std::string_view screenName);
std::string EventHit(const Tracker& tracker, std::string_view category, std::string_view action, std::string_view label,
                     int value);

// The hit as log lines show it: without its client id, which would tie the
// log file to what the receiver holds.
std::string WithoutClientId(std::string_view hit);

}  // namespace App::scripts::Analytics
