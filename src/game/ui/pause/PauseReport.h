#pragma once
#include <string_view>

#include "game/analytics/GoogleAnalyticsManager.h"

namespace App::scripts::UI::PauseReport {

// What the pause pages tell analytics: button events without a measured
// value. Without an analytics manager (tests, tools) nothing is sent.
using GA = Analytics::GoogleAnalyticsManager;

inline void View(GA::TrackView view) {
  if (GA* analytics = GA::I()) analytics->TrackAppview(view);
}

inline void Button(GA::EventAction action, GA::EventLabel label) {
  if (GA* analytics = GA::I()) analytics->TrackEvent(GA::EventCategory::Button, action, label, GA::DataType::None);
}

inline void Button(GA::EventAction action, std::string_view label) {
  if (GA* analytics = GA::I()) analytics->TrackEvent(GA::EventCategory::Button, action, label, GA::DataType::None);
}

// A volume step changed: the new step is the event's value.
inline void Volume(GA::EventAction action, GA::EventLabel label, int step) {
  if (GA* analytics = GA::I()) analytics->TrackEvent(GA::EventCategory::Button, action, label, step);
}

}  // namespace App::scripts::UI::PauseReport
