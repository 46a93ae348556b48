#include "PlayerSettings.h"

#include <algorithm>

#include "engine/platform/IniFile.h"

namespace tinkerlight {

PlayerSettings PlayerSettings::Load(const std::filesystem::path& file) {
  const engine::IniFile ini = engine::IniFile::Load(file);
  PlayerSettings settings;
  settings.window.width = std::clamp(ini.GetInt("window", "width", settings.window.width), 320, 16384);
  settings.window.height = std::clamp(ini.GetInt("window", "height", settings.window.height), 180, 16384);
  settings.fullscreen = ini.GetBool("window", "fullscreen", settings.fullscreen);
  const std::string renderer = ini.GetString("window", "renderer", settings.renderer);
  settings.renderer = renderer == "hardware" ? "hardware" : "software";
  settings.analyticsEndpoint = ini.GetString("analytics", "endpoint", "");
  settings.analyticsTrackingId = ini.GetString("analytics", "tracking_id", "");
  settings.analyticsEnabled = ini.GetBool("analytics", "enabled", settings.analyticsEnabled);
  return settings;
}

bool PlayerSettings::Save(const std::filesystem::path& file) const {
  engine::IniFile ini = engine::IniFile::Load(file);
  ini.Set("window", "width", std::to_string(window.width));
  ini.Set("window", "height", std::to_string(window.height));
  ini.Set("window", "fullscreen", fullscreen ? "true" : "false");
  ini.Set("window", "renderer", renderer);
  ini.Set("analytics", "endpoint", analyticsEndpoint);
  ini.Set("analytics", "tracking_id", analyticsTrackingId);
  ini.Set("analytics", "enabled", analyticsEnabled ? "true" : "false");
  return ini.Save(file);
}

}  // namespace tinkerlight
