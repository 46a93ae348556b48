#pragma once
#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "game/ads/AdsSettings.h"
#include "game/ui/hud/OnscreenPadSetting.h"
#include "game/ui/title/CorvaneButton.h"

namespace tinkerlight {

// What the player may set that is not progress: kept in settings.ini in the
// config folder, apart from the save data. Progress and the two volumes live
// in the save store.
struct PlayerSettings {
  WindowSize window{1280, 720};
  bool fullscreen = false;
  // The software renderer starts in a third of the time and a fifth of the
  // memory of SDL's OpenGL one and draws a frame in under 2 ms; the GPU
  // renderer adds vsync for those who want it.
  std::string renderer = "software";
  std::string analyticsEndpoint;
  std::string analyticsTrackingId;
  bool analyticsEnabled = true;
  // [input] onscreen_pad = auto | always | never.
  App::scripts::UI::OnscreenPadMode onscreenPad = App::scripts::UI::OnscreenPadMode::Auto;
  // [display] reduce_flashing: white flashes become soft fades, shakes a slow sway.
  bool reduceFlashing = false;
  // The maker's page the title's CORVANE button opens ([maker] page).
  std::string makerPage{App::scripts::UI::MakerPage::kDefaultAddress};
  // [ads]: which network (none: no inventory), its waits, the unit ids and
  // the page the promotion question after the game's own movie opens.
  App::scripts::Ads::AdsSettings ads;

  // A missing file or key gives the default; a value that cannot be used is
  // logged (file, key, value, what is used instead) and the default or the
  // nearest allowed value is used.
  static PlayerSettings Load(const std::filesystem::path& file);
  // Writes back the window size and mode, keeping every other line.
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace tinkerlight
