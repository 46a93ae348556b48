#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

// Names of keys and buttons are matched without regard to case ("return", "Return").
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace engine
