#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/analytics/CurlHitTransport.h"
#include "game/analytics/HitDispatcher.h"
#include "game/analytics/MeasurementHit.h"

namespace App::scripts::Analytics {

// Our Measurement Protocol version 1 client: connect, session start, app view
// and event, each hit built, logged and, when sending is on, handed to the
// sending thread. Connect reads the AnalyticsSettings service (absent means
// off), the DO_NOT_TRACK environment variable and, only when sending is on,
// the anonymous client id in the preferences store service.
class GoogleAnalyticsClient : public engine::Component {
 public:
  std::string appname = "Tinkerlight";
  bool autoConnect = true;  // connect on first use when nobody connected us
  DispatchLimits limits;
  TransferTimeouts timeouts;

  ~GoogleAnalyticsClient() override;

  void Connect();
  bool IsConnected() const { return Tracker_.has_value(); }
  bool IsSending() const { return Dispatcher_ != nullptr; }

  void StartSession();
  void AppView(std::string_view screenName);
  void Event(std::string_view category, std::string_view label, std::string_view action, int value);

  // Sends what it can within the shutdown limit and stops the sending thread;
  // also done when the object is destroyed. Hits after it are only logged.
  void Shutdown();
  void OnDestroy() override { Shutdown(); }

 private:
  bool Ready();
  void Send(std::string hit);

  std::optional<Tracker> Tracker_;
  std::unique_ptr<HitDispatcher> Dispatcher_;
};

}  // namespace App::scripts::Analytics
