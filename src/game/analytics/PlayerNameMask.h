#pragma once
#include <string>
#include <string_view>

namespace App::scripts::Analytics {

// The player may have typed their own name into a console command (the
// player commands are ADD or DEL followed by it), failed commands are
// reported as typed, and some labels join texts with "_". Every occurrence of
// the name, ignoring letter case, that is not part of a longer word (the
// characters on both sides are no letter or digit) becomes "{0}", as in the
// game's own command texts, so the name never leaves the machine. Bytes of
// multi-byte UTF-8 characters count as letters, as Japanese text is words.
std::string MaskPlayerName(std::string_view label, std::string_view playerName);

}  // namespace App::scripts::Analytics
