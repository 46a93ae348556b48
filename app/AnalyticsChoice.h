#pragma once
#include "AppOptions.h"
#include "PlayerSettings.h"
#include "game/analytics/AnalyticsSettings.h"

namespace tinkerlight {

// Where analytics hits go for this run: the options win over settings.ini, so
// a packager's or a test's choice holds for one run; settings.ini's
// `enabled = false` holds over both. DO_NOT_TRACK is read when the client
// connects and wins over everything.
App::scripts::Analytics::AnalyticsSettings AnalyticsChoice(const AppOptions& options, const PlayerSettings& settings);

}  // namespace tinkerlight
