/*
 * Falls back to the stored endpoint or id only where its option is absent; no option touches
 * `enabled`, which comes from the settings alone.
 */
#include "AnalyticsChoice.h"

namespace tinkerlight {

App::scripts::Analytics::AnalyticsSettings AnalyticsChoice(const AppOptions& options, const PlayerSettings& settings) {
  App::scripts::Analytics::AnalyticsSettings analytics;
  analytics.endpoint = options.analyticsEndpoint.value_or(settings.analyticsEndpoint);
  analytics.trackingId = options.analyticsId.value_or(settings.analyticsTrackingId);
  analytics.enabled = settings.analyticsEnabled;
  return analytics;
}

}  // namespace tinkerlight
