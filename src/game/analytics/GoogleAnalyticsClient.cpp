/*
 * Builds hits and passes them to the sending thread or, with sending off, just to the debug log.
 * Connect settles which: it sets Tracker_, which marks the client as connected, and makes
 * Dispatcher_ only when hits are to go out. The reporting calls go through Ready, which may
 * connect on first use, and then Send.
 */
#include "game/analytics/GoogleAnalyticsClient.h"

#include <GameVersion.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/ClientId.h"

namespace App::scripts::Analytics {

namespace {

std::string ClientIdForSending() {
  if (auto* store = engine::Service<engine::PreferencesStore>::Find()) return LoadOrCreateClientId(*store);
  engine::Log::Warn("[GoogleAnalytics] No preferences store, the client id lasts for this run only");
  return NewClientId();
}

}  // namespace

GoogleAnalyticsClient::~GoogleAnalyticsClient() { Shutdown(); }

void GoogleAnalyticsClient::Connect() {
  // The first connection stands, so appname, limits and timeouts must be set before it.
  if (IsConnected()) return;
  const auto* settings = engine::Service<AnalyticsSettings>::Find();
  // Declared at this level because the reference below may refer to it until the method ends.
  const AnalyticsSettings none;
  const AnalyticsSettings& use = settings != nullptr ? *settings : none;
  const bool send = ShouldSend(use, DoNotTrackRequested());

  // Every hit carries the game's own version, whatever was authored.
  Tracker_ = Tracker{use.trackingId, send ? ClientIdForSending() : std::string(kNoClientId), appname,
                     std::string(tinkerlight::kGameVersion)};
  if (send) {
    auto transport = std::make_unique<CurlHitTransport>(
        use.endpoint, appname + "/" + std::string(tinkerlight::kGameVersion), timeouts);
    Dispatcher_ = std::make_unique<HitDispatcher>(std::move(transport), limits);
  }
}

void GoogleAnalyticsClient::StartSession() {
  if (Ready()) Send(SessionStartHit(*Tracker_));
}

void GoogleAnalyticsClient::AppView(std::string_view screenName) {
  if (Ready()) Send(ScreenViewHit(*Tracker_, screenName));
}

void GoogleAnalyticsClient::Event(std::string_view category, std::string_view label, std::string_view action,
                                  int value) {
  // EventHit wants the action before the label, the reverse of this method's order; all are string
  // views, so a swap would still compile.
  if (Ready()) Send(EventHit(*Tracker_, category, action, label, value));
}

void GoogleAnalyticsClient::Shutdown() {
  // Dispatcher_ is kept, so IsSending stays true afterwards and Enqueue is what turns later hits
  // away.
  if (Dispatcher_) Dispatcher_->Shutdown();
}

bool GoogleAnalyticsClient::Ready() {
  if (!IsConnected() && autoConnect) Connect();
  if (!IsConnected()) engine::Log::Debug("[GoogleAnalytics] Not connected, hit not built");
  return IsConnected();
}

void GoogleAnalyticsClient::Send(std::string hit) {
  if (Dispatcher_) {
    // Logged first, because the next line moves the text out of hit.
    engine::Log::Debugf("[GoogleAnalytics] Hit: {}", WithoutClientId(hit));
    Dispatcher_->Enqueue(std::move(hit));
  } else {
    engine::Log::Debugf("[GoogleAnalytics] Hit (sending off): {}", WithoutClientId(hit));
  }
}

}  // namespace App::scripts::Analytics
