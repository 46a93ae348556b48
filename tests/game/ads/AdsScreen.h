#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/WallClock.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSettings.h"
#include "game/sound/SoundManager.h"

namespace ads_test {

// A screen with what the ads manager uses: the dialog, the loading
// indicator, the way out of an ad that never comes up, the analytics manager
// (its reports are read back from the log), a clock set by hand, the ads
// settings of one network and a browser that only records the pages opened.
class AdsScreen {
 public:
  // A small window by default: every step is drawn, and the logic needs no more.
  // With `movie`, the game's own movie screen as well.
  explicit AdsScreen(App::scripts::Ads::AdNetworkKind network, int width = 640, bool movie = false);
  ~AdsScreen();
  AdsScreen(const AdsScreen&) = delete;
  AdsScreen& operator=(const AdsScreen&) = delete;

  App::scripts::Ads::AdsManager& ads() { return *ads_; }
  App::scripts::Ads::AdsManager::State State() const { return ads_->CurrentState(); }
  // Asks for a reward; the callbacks note "reward <tag>" or "close <tag>".
  void Request(const std::string& tag);
  // Game seconds. Long waits run at ten times the speed (the game's time
  // scale, which every wait of the ads counts in), six steps a second.
  void Seconds(float seconds);
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  std::string Text(const std::string& name) { return ui_test::TextOf(screen.scene(), name); }
  void PadTap(engine::GamepadButton button);
  // What the playing music's voice is given now (0 while paused).
  float MusicVolume() const;
  // The analytics events since the last ClearReports, as "Movie / Play | Ads".
  std::vector<std::string> Reports() const;
  void ClearReports() { reportsFrom_ = log.Lines().size(); }

  engine::LogCapture log;
  ui_test::UiScreen screen;
  // Music plays from the start, a quiet constant level on a silent output.
  engine::AudioSystem audio{engine::AudioOutput::Silent};
  engine::ManualWallClock clock{std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50)};
  std::vector<std::string> answers;
  std::vector<std::string> opened;

 private:
  App::scripts::Ads::AdsSettings settings_;
  std::optional<engine::ServiceScope<App::scripts::Ads::AdsSettings>> settingsScope_;
  std::optional<engine::ServiceScope<engine::WallClock>> clockScope_;
  App::scripts::Ads::AdsManager* ads_ = nullptr;
  Brindle::SoundManager::Scripts::SoundManager* sound_ = nullptr;
  std::size_t reportsFrom_ = 0;
};

}  // namespace ads_test
