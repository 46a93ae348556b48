#pragma once
#include <string>
#include <string_view>

namespace engine {
class PreferencesStore;
}

namespace App::scripts::Analytics {

// The anonymous id that lets the receiver tell one installation from another
// and nothing else: a random UUID version 4, kept in the preferences store.
inline constexpr std::string_view kClientIdKey = "ANALYTICS_ClientId";
// Put in hits that are only logged, so turning sending off never creates or
// stores an id.
inline constexpr std::string_view kNoClientId = "00000000-0000-0000-0000-000000000000";

// 122 bits from the operating system's entropy source.
std::string NewClientId();
// Lower-case 8-4-4-4-12 hex with the version 4 and RFC 4122 variant bits.
bool IsClientId(std::string_view text);
// The stored id; a missing or malformed one is replaced by a new one, which is
// stored and flushed at once so the installation keeps it.
std::string LoadOrCreateClientId(engine::PreferencesStore& store);

}  // namespace App::scripts::Analytics
