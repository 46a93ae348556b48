#include "AdsScreen.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/ui/ads/LoadingDialogUI.h"
#include "game/ui/ads/MovieRecoveryUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/movie/MovieScreen.h"

namespace ads_test {
namespace {

constexpr std::string_view kTrack = "[GoogleAnalytics] Track : ";
// The music's fade in, half a second.
constexpr int kFadeFrames = 31;

}  // namespace

AdsScreen::AdsScreen(App::scripts::Ads::AdNetworkKind network, int width, bool movie) : screen(width, width * 9 / 16) {
  settings_.network = network;
  settings_.open = [this](std::string_view address) {
    opened.emplace_back(address);
    return true;
  };
  settingsScope_.emplace(settings_);
  clockScope_.emplace(clock);
  engine::Scene& scene = screen.scene();
  screen.runtime().AddParticipant(audio);
  const std::vector<float> samples(engine::AudioClip::kSampleRate * engine::AudioClip::kChannels, 0.1f);
  const auto clip =
      engine::AudioClip::FromSamples("Opening", samples, engine::AudioClip::kSampleRate, engine::AudioClip::kChannels)
          .clip;
  using Brindle::SoundManager::Scripts::SoundManager;
  const auto every = [&clip](std::size_t count) {
    return std::vector<Brindle::SoundManager::Scripts::SoundAssetUserData>(count, {clip, 1.0f});
  };
  sound_ = scene
               .Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(
                                every(Brindle::Utility::EnumTable<SoundManager::BGM>().size()),
                                every(Brindle::Utility::EnumTable<SoundManager::SE>().size())),
                            "SoundManager")
               .GetComponent<SoundManager>();
  auto& windows = scene.CreateObject("UIManager").AddComponent<App::scripts::UI::UIManager>();
  windows.SetDialog(App::scripts::UI::BuildDialogWindow(scene, screen.skin()));
  windows.SetLoadingDialog(App::scripts::UI::BuildLoadingDialog(scene, screen.skin()));
  windows.SetMovieRecovery(App::scripts::UI::BuildMovieRecovery(scene, screen.skin()));
  if (movie) App::scripts::UI::BuildMovieScreen(scene, App::scripts::UI::MovieFileOf(screen.skin()));
  engine::GameObject& analytics = scene.CreateObject("GoogleAnalyticsManager");
  analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
  analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsManager>();
  ads_ = &scene.CreateObject("AdsManager").AddComponent<App::scripts::Ads::AdsManager>();
  sound_->PlayBGM(SoundManager::BGM::Opening, true);
  screen.Step(kFadeFrames);
  ClearReports();
}

AdsScreen::~AdsScreen() { screen.runtime().RemoveParticipant(audio); }

float AdsScreen::MusicVolume() const {
  float loudest = 0.0f;
  for (int index = 0; index < Brindle::SoundManager::Scripts::SoundManager::kChannelCount; ++index) {
    if (const auto* channel = sound_->GetAudioSource(index))
      loudest = std::max(loudest, channel->MusicVoice().volume());
  }
  return loudest;
}

void AdsScreen::Request(const std::string& tag) {
  ads_->Show([this, tag] { answers.push_back("reward " + tag); }, [this, tag] { answers.push_back("close " + tag); });
}

void AdsScreen::Seconds(float seconds) {
  constexpr float kLongWait = 10.0f;
  constexpr float kFastScale = 10.0f;
  const float scale = seconds >= kLongWait ? kFastScale : 1.0f;
  engine::Time::setTimeScale(scale);
  screen.Step(static_cast<int>(seconds * 60.0f / scale + 0.5f));
  engine::Time::setTimeScale(1.0f);
}

void AdsScreen::PadTap(engine::GamepadButton button) {
  screen.input().InjectGamepadButton(button, true);
  screen.Step();
  screen.input().InjectGamepadButton(button, false);
  screen.Step();
}

std::vector<std::string> AdsScreen::Reports() const {
  std::vector<std::string> reports;
  const std::vector<std::string> lines = log.Lines();
  for (std::size_t index = reportsFrom_; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (!line.starts_with(kTrack)) continue;
    std::string event = line.substr(kTrack.size());
    event = event.substr(0, event.find(" \\"));
    reports.push_back(event);
  }
  return reports;
}

}  // namespace ads_test
