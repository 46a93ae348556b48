/*
 * Passes view and event reports from the flow code to the analytics manager and drops them
 * silently where a scene has no manager, so that callers can report from any state without testing
 * for one first.
 */
#include "game/system/flow/FlowReports.h"

namespace App::scripts::System::FlowReports {

using Analytics::GoogleAnalyticsManager;

void Track(View view) {
  if (auto* analytics = GoogleAnalyticsManager::I()) analytics->TrackAppview(view);
}

void Track(Category category, Action action, Label label, DataType type) {
  if (auto* analytics = GoogleAnalyticsManager::I()) analytics->TrackEvent(category, action, label, type);
}

void Track(Category category, Action action, std::string_view label, DataType type) {
  if (auto* analytics = GoogleAnalyticsManager::I()) analytics->TrackEvent(category, action, label, type);
}

View CurrentView() {
  const auto* analytics = GoogleAnalyticsManager::I();
  return analytics != nullptr ? analytics->CurrentView() : View::None;
}

}  // namespace App::scripts::System::FlowReports
