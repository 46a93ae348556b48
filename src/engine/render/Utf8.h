#pragma once
#include <string>
#include <string_view>

namespace engine {

// Code points of a UTF-8 text; malformed bytes become U+FFFD, so a bad
// string still shows (with replacement boxes) instead of vanishing.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
