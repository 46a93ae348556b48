#pragma once
#include <string_view>

#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::System {

// What the scene flows tell the analytics manager, where the scene has one.
namespace FlowReports {

using View = Analytics::GoogleAnalyticsManager::TrackView;
using Category = Analytics::GoogleAnalyticsManager::EventCategory;
using Action = Analytics::GoogleAnalyticsManager::EventAction;
using Label = Analytics::GoogleAnalyticsManager::EventLabel;
using DataType = Analytics::GoogleAnalyticsManager::DataType;

void Track(View view);
void Track(Category category, Action action, Label label, DataType type);
void Track(Category category, Action action, std::string_view label, DataType type);
// The analytics view shown now (None without a manager).
View CurrentView();

}  // namespace FlowReports

}  // namespace App::scripts::System
