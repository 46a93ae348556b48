/*
 * Reads settings.ini into PlayerSettings and writes it back. Load makes one SettingsReader, whose
 * getters each check one kind of value; one that cannot be used is logged and replaced, so a bad
 * line never stops the start. Save reads the file again, sets the window's keys and adds other
 * keys only where they are missing. Section and key names are spelled out in both Load and Save,
 * so a new or renamed key has to change in both.
 */
#include "PlayerSettings.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/IniFile.h"
#include "game/analytics/AnalyticsSettings.h"

namespace tinkerlight {
namespace {

// The same limits as the --window check in AppOptions.cpp; change them together, or one place
// takes a size the other does not.
constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;

// "http://" or "https://", a host, then anything without blanks or control
// characters. Checked by hand: asking libcurl would load it at every start
// for a page that is opened only when the player asks for it.
bool IsWebPage(std::string_view text) {
  // `rest` loses the scheme while `text` stays whole for the character check at the end. Schemes
  // are matched in lower case only.
  std::string_view rest = text;
  if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else {
    return false;
  }
  // The host ends at the first "/", "?" or "#", or at the end of the text if there is none; a port
  // stays part of it.
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // Without the cast, bytes of UTF-8 text would be negative where char is signed, and would count
  // as control characters.
  const auto unusable = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; };
  // "@" is refused only in the host part, where it would set off a user name; later in the address
  // it is allowed.
  return !host.empty() && host.find('@') == std::string_view::npos && std::none_of(text.begin(), text.end(), unusable);
}

// Reads settings.ini's values and says, once per bad value, which file, key
// and value it was and what the game uses instead.
class SettingsReader {
 public:
  // The file is read once, here; the getters work on that copy.
  explicit SettingsReader(std::filesystem::path file) : file_(std::move(file)), ini_(engine::IniFile::Load(file_)) {}

  // A text that is no number, or has something after it such as "800px", gives the fallback. A
  // number out of range moves to the nearest limit: a width of 100 becomes 320. One too big for
  // int cannot be parsed, so it gives the fallback and not the maximum.
  int Int(std::string_view section, std::string_view key, int fallback, int min, int max) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size()) {
      Warn(section, key, *text, "is not a whole number", std::to_string(fallback));
      return fallback;
    }
    const int used = std::clamp(value, min, max);
    if (used != value) {
      Warn(section, key, *text, fmt::format("is not between {} and {}", min, max), std::to_string(used));
    }
    return used;
  }

  // Only these exact spellings count: "True" is warned about and gives the fallback.
  bool Bool(std::string_view section, std::string_view key, bool fallback) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    if (*text == "true" || *text == "1" || *text == "yes" || *text == "on") return true;
    if (*text == "false" || *text == "0" || *text == "no" || *text == "off") return false;
    Warn(section, key, *text, "is not true or false", fallback ? "true" : "false");
    return fallback;
  }

  // The fallback is returned as it is, without being looked up in `allowed`, so callers must pass
  // a name from that list.
  std::string OneOf(std::string_view section, std::string_view key, const std::string& fallback,
                    std::initializer_list<std::string_view> allowed) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    if (std::find(allowed.begin(), allowed.end(), *text) != allowed.end()) return *text;
    std::string choices;
    for (std::string_view choice : allowed) choices += (choices.empty() ? "" : " or ") + std::string(choice);
    Warn(section, key, *text, "is not " + choices, fallback);
    return fallback;
  }

  // An empty text is returned without a check or a warning. There is no fallback parameter: a
  // refused address becomes empty, and the log shows it as EndpointForLog returns it.
  std::string Endpoint(std::string_view section, std::string_view key) const {
    std::string text = ini_.GetString(section, key, "");
    if (text.empty() || App::scripts::Analytics::IsAcceptedEndpoint(text)) return text;
    Warn(section, key, App::scripts::Analytics::EndpointForLog(text), "is not an http:// or https:// address",
         "none, so nothing is sent");
    return {};
  }

  // A web page the player may be sent to: an absolute http:// or https:// address.
  std::string WebPage(std::string_view section, std::string_view key, const std::string& fallback) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    if (IsWebPage(*text)) return *text;
    Warn(section, key, *text, "is not an http:// or https:// address", fallback);
    return fallback;
  }

  // Seconds of game time, from 0 to `max`.
  float Seconds(std::string_view section, std::string_view key, float fallback, float max) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The range test is written as a negated "inside" so that "nan", which from_chars accepts, is
    // refused too: it fails both comparisons. Unlike in Int, a value out of range is not clamped:
    // 700 with a maximum of 600 gives the fallback.
    if (error != std::errc{} || end != text->data() + text->size() || !(value >= 0.0f && value <= max)) {
      Warn(section, key, *text, fmt::format("is not a number of seconds from 0 to {}", max),
           fmt::format("{}", fallback));
      return fallback;
    }
    return value;
  }

  // An id without blanks or control characters.
  std::string Id(std::string_view section, std::string_view key, const std::string& fallback) const {
    const auto text = ini_.Get(section, key);
    if (!text) return fallback;
    const auto unusable = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; };
    // An empty id is refused like one with blanks, so a key left without a value gets the fallback
    // and a warning.
    if (!text->empty() && std::none_of(text->begin(), text->end(), unusable)) return *text;
    Warn(section, key, *text, "is not an id without blanks", fallback);
    return fallback;
  }

  // Hands the text on unchecked, with no warning whatever it holds.
  std::string String(std::string_view section, std::string_view key) const { return ini_.GetString(section, key, ""); }

 private:
  // `used` is only the wording for the log; the caller returns the real value itself, and the two
  // have to agree. Load asks for each key once, which keeps it to one warning per bad value.
  void Warn(std::string_view section, std::string_view key, std::string_view value, std::string_view problem,
            std::string_view used) const {
    engine::Log::Warnf("[Settings] {}: [{}] {} = {} {}; using {}", file_.string(), section, key, value, problem, used);
  }

  // Must stay declared before ini_: members are initialised in this order, and ini_ loads from
  // file_ after the constructor's parameter has been moved away.
  std::filesystem::path file_;
  engine::IniFile ini_;
};

using App::scripts::UI::OnscreenPadMode;

// Unknown names also give Auto, but Load passes only names that OneOf has let through or the
// default's own.
OnscreenPadMode PadModeNamed(std::string_view name) {
  if (name == "always") return OnscreenPadMode::Always;
  if (name == "never") return OnscreenPadMode::Never;
  return OnscreenPadMode::Auto;
}

// The reverse of PadModeNamed; the two must agree, or a saved mode would be read back as another.
// Without a default label, a compiler that checks switches can point out a mode added later.
std::string_view PadModeName(OnscreenPadMode mode) {
  switch (mode) {
    case OnscreenPadMode::Always:
      return "always";
    case OnscreenPadMode::Never:
      return "never";
    case OnscreenPadMode::Auto:
      break;
  }
  return "auto";
}

// What counts is whether the key is there, not whether its value could be used.
void SetIfAbsent(engine::IniFile& ini, std::string_view section, std::string_view key, std::string_view value) {
  if (!ini.Get(section, key)) ini.Set(section, key, value);
}

// The simulated networks wait at most ten minutes: longer tells nothing more.
constexpr float kMaxAdWait = 600.0f;

// On entry `ads` holds the defaults, and each field is its own fallback.
void ReadAds(const SettingsReader& reader, App::scripts::Ads::AdsSettings& ads) {
  using App::scripts::Ads::AdNetworkKindName;
  // OneOf works on texts, so the default kind is turned into its name and the result back into a
  // kind.
  const std::string network =
      reader.OneOf("ads", "network", std::string(AdNetworkKindName(ads.network)),
                   {"none", "fill", "fail_to_show", "closed_early", "never_loads", "never_opens"});
  // If a name in the list above is unknown to AdNetworkKindNamed, the default stays and no warning
  // is logged, so a new kind has to be added in both places.
  ads.network = App::scripts::Ads::AdNetworkKindNamed(network).value_or(ads.network);
  ads.fillDelay = reader.Seconds("ads", "fill_delay", ads.fillDelay, kMaxAdWait);
  ads.rewardDelay = reader.Seconds("ads", "reward_delay", ads.rewardDelay, kMaxAdWait);
  ads.rewardedUnit = reader.Id("ads", "rewarded_unit", ads.rewardedUnit);
  ads.testRewardedUnit = reader.Id("ads", "test_rewarded_unit", ads.testRewardedUnit);
  ads.bannerUnit = reader.Id("ads", "banner_unit", ads.bannerUnit);
  ads.promotionPage = reader.WebPage("ads", "promotion_page", ads.promotionPage);
}

}  // namespace

PlayerSettings PlayerSettings::Load(const std::filesystem::path& file) {
  const SettingsReader reader(file);
  // Starts from the defaults, so one bad value costs only that setting. Command line choices are
  // not mixed in here: MakeRuntimeOptions, for one, puts options.renderer ahead of
  // settings.renderer without changing the settings.
  PlayerSettings settings;
  settings.window.width = reader.Int("window", "width", settings.window.width, kMinWidth, kMaxSide);
  settings.window.height = reader.Int("window", "height", settings.window.height, kMinHeight, kMaxSide);
  settings.fullscreen = reader.Bool("window", "fullscreen", settings.fullscreen);
  settings.renderer = reader.OneOf("window", "renderer", settings.renderer, {"software", "hardware"});
  settings.analyticsEndpoint = reader.Endpoint("analytics", "endpoint");
  settings.analyticsTrackingId = reader.String("analytics", "tracking_id");
  settings.analyticsEnabled = reader.Bool("analytics", "enabled", settings.analyticsEnabled);
  settings.onscreenPad = PadModeNamed(reader.OneOf(
      "input", "onscreen_pad", std::string(PadModeName(settings.onscreenPad)), {"auto", "always", "never"}));
  settings.reduceFlashing = reader.Bool("display", "reduce_flashing", settings.reduceFlashing);
  settings.makerPage = reader.WebPage("maker", "page", settings.makerPage);
  ReadAds(reader, settings.ads);
  return settings;
}

bool PlayerSettings::Save(const std::filesystem::path& file) const {
  // Read afresh, not kept from Load, so an edit made while the game was running survives, except
  // in the three window keys set next.
  engine::IniFile ini = engine::IniFile::Load(file);
  ini.Set("window", "width", std::to_string(window.width));
  ini.Set("window", "height", std::to_string(window.height));
  ini.Set("window", "fullscreen", fullscreen ? "true" : "false");
  // The game changes only the window; what the player wrote stays as written
  // (even a value it could not use), and missing keys show their defaults.
  SetIfAbsent(ini, "window", "renderer", renderer);
  SetIfAbsent(ini, "analytics", "endpoint", analyticsEndpoint);
  SetIfAbsent(ini, "analytics", "tracking_id", analyticsTrackingId);
  SetIfAbsent(ini, "analytics", "enabled", analyticsEnabled ? "true" : "false");
  SetIfAbsent(ini, "input", "onscreen_pad", PadModeName(onscreenPad));
  SetIfAbsent(ini, "display", "reduce_flashing", reduceFlashing ? "true" : "false");
  SetIfAbsent(ini, "maker", "page", makerPage);
  SetIfAbsent(ini, "ads", "network", App::scripts::Ads::AdNetworkKindName(ads.network));
  // fmt's "{}" writes the shortest text that reads back as the same float, 0.1 and not 0.100000,
  // so Seconds gets the same value at the next start.
  SetIfAbsent(ini, "ads", "fill_delay", fmt::format("{}", ads.fillDelay));
  SetIfAbsent(ini, "ads", "reward_delay", fmt::format("{}", ads.rewardDelay));
  SetIfAbsent(ini, "ads", "rewarded_unit", ads.rewardedUnit);
  SetIfAbsent(ini, "ads", "test_rewarded_unit", ads.testRewardedUnit);
  SetIfAbsent(ini, "ads", "banner_unit", ads.bannerUnit);
  SetIfAbsent(ini, "ads", "promotion_page", ads.promotionPage);
  // Until here the changes are only in `ini`; the result says whether writing them to the file
  // worked.
  return ini.Save(file);
}

}  // namespace tinkerlight
