/*
 * Scans a label from left to right, copying it byte by byte and writing a mask in place of each
 * stretch that matches the player's name and stands alone.
 */
#include "game/analytics/PlayerNameMask.h"

#include <algorithm>
#include <cctype>

namespace App::scripts::Analytics {

namespace {

constexpr std::string_view kMask = "{0}";

// The cast comes first because isalnum is undefined for negative values. An underscore is no word
// byte, so the name "Ann" is also found in "x_ann", but not in "Annie".
bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalnum(byte) != 0;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Whether the name stands alone at `at`: no word character just before or after it.
bool StandsAlone(std::string_view label, std::size_t at, std::size_t length) {
  const bool openBefore = at == 0 || !IsWordByte(label[at - 1]);
  const bool openAfter = at + length == label.size() || !IsWordByte(label[at + length]);
  return openBefore && openAfter;
}

}  // namespace

std::string MaskPlayerName(std::string_view label, std::string_view playerName) {
  // An empty name could match without moving `at` forward, and the loop would never end.
  if (playerName.empty()) return std::string(label);
  std::string out;
  out.reserve(label.size());
  std::size_t at = 0;
  while (at < label.size()) {
    const std::string_view rest = label.substr(at);
    if (rest.size() >= playerName.size() && SameIgnoringCase(rest.substr(0, playerName.size()), playerName) &&
        StandsAlone(label, at, playerName.size())) {
      out += kMask;
      at += playerName.size();
    } else {
      out += label[at];
      ++at;
    }
  }
  return out;
}

}  // namespace App::scripts::Analytics
