#include "game/analytics/PlayerNameMask.h"

#include <algorithm>
#include <cctype>

namespace App::scripts::Analytics {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string MaskPlayerName(std::string_view label, std::string_view playerName) {
  if (playerName.empty()) return std::string(label);
  std::string out;
  out.reserve(label.size());
  std::size_t start = 0;
  while (start <= label.size()) {
    const std::size_t end = std::min(label.find(' ', start), label.size());
    const std::string_view word = label.substr(start, end - start);
    out += SameIgnoringCase(word, playerName) ? std::string_view("{0}") : word;
    if (end == label.size()) break;
    out += ' ';
    start = end + 1;
  }
  return out;
}

}  // namespace App::scripts::Analytics
