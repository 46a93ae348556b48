#include "game/analytics/ClientId.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace App::scripts::Analytics {

namespace {

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string NewClientId() {
  // std::random_device reads the kernel's generator (getrandom) with libstdc++;
  // a seeded engine would give two installations the same id.
  std::random_device source;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = source();
    for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0F];
  }
  return id;
}

bool IsClientId(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !IsLowerHex(text[i])) return false;
  }
  const char variant = text[19];
  return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::string LoadOrCreateClientId(engine::PreferencesStore& store) {
  std::string id = store.GetString(kClientIdKey);
  if (IsClientId(id)) return id;
  // Whatever is stored there stays out of the log: it may be anything but an anonymous id.
  if (!id.empty())
    engine::Log::Warnf("[GoogleAnalytics] Stored client id is malformed, a new one replaces it ({})", kClientIdKey);
  id = NewClientId();
  store.SetString(kClientIdKey, id);
  store.Flush();
  return id;
}

}  // namespace App::scripts::Analytics
