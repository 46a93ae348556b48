/*
 * Builds analytics hits as text made of key=value pairs joined by '&'. The hit builders share one
 * helper that first writes the tracker's fields and the hit type, then appends their own
 * parameters and hands over the finished string. Values go through UrlEncode, so a literal '&' in
 * a built hit is a separator, and the filter for log lines relies on that to cut a hit apart
 * again.
 */
#include "game/analytics/MeasurementHit.h"

#include <algorithm>
#include <array>

namespace App::scripts::Analytics {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

class Payload {
 public:
  explicit Payload(const Tracker& tracker, std::string_view hitType) {
    Add("v", "1");
    Add("tid", tracker.trackingId);
    Add("cid", tracker.clientId);
    // Asks the receiver to drop the last part of the sender's address.
    Add("aip", "1");
    Add("an", tracker.appName);
    Add("av", tracker.appVersion);
    Add("t", hitType);
  }

  // Only the value is encoded; a key is written as it is, so it must not need escaping.
  Payload& Add(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_ += '&';
    text_ += key;
    text_ += '=';
    text_ += UrlEncode(value);
    return *this;
  }

  // Moves the text out, so it belongs last in a chain of Add calls.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string UrlEncode(std::string_view text) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, because a negative char shifted right would index outside kHex. The byte 0xE3
    // splits into 0xE and 3 and is written as "%E3".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// Measurement Protocol v1 has no hit of its own for a session start; it is a
// non-interaction event carrying the session control, so it never counts as
// something the player did.
std::string SessionStartHit(const Tracker& tracker) {
  return Payload(tracker, "event").Add("ec", "Session").Add("ea", "Start").Add("ni", "1").Add("sc", "start").Take();
}

std::string ScreenViewHit(const Tracker& tracker, std::string_view screenName) {
  return Payload(tracker, "screenview").Add("cd", screenName).Take();
}

std::string EventHit(const Tracker& tracker, std::string_view category, std::string_view action, std::string_view label,
                     int value) {
  return Payload(tracker, "event")
      .Add("ec", category)
      .Add("ea", action)
      .Add("el", label)
      .Add("ev", std::to_string(value))
      .Take();
}

std::string WithoutClientId(std::string_view hit) {
  std::string out;
  out.reserve(hit.size());
  std::size_t start = 0;
  while (start <= hit.size()) {
    // The last parameter has no '&' after it: find returns npos, min brings that down to the size,
    // and the check below ends the loop. "v=1&cid=7&t=event" comes out as "v=1&t=event".
    const std::size_t end = std::min(hit.find('&', start), hit.size());
    const std::string_view parameter = hit.substr(start, end - start);
    if (!parameter.starts_with("cid=")) {
      if (!out.empty()) out += '&';
      out += parameter;
    }
    if (end == hit.size()) break;
    start = end + 1;
  }
  return out;
}

}  // namespace App::scripts::Analytics
