/*
 * Writes a C++ header with one colour constant for each palette entry, in palette order.
 * PaletteHeader turns each name into an identifier with ConstantName, refuses names that are
 * unusable or already taken, and prints the channels through Channel. It goes on after a problem
 * to report the others, but returns a header only if it added none.
 */
#include "PaletteHeader.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string_view>

namespace tinkerlight::atlas {
namespace {

// "deep shade" -> "kDeepShade"; empty when the name cannot be one.
std::string ConstantName(std::string_view name) {
  std::string constant = "k";
  // Marks that the next character begins a word. Repeated spaces count as one, and letters inside
  // a word keep their case: "dark 2 red" becomes "kDark2Red".
  bool wordStart = true;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ') {
      wordStart = true;
      continue;
    }
    // The high-bit test refuses non-ASCII bytes even where the locale would call them letters.
    if (!std::isalnum(u) || (u & 0x80u) != 0) return {};
    constant += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  // An empty name leaves just the "k", which is no name.
  return constant.size() > 1 ? constant : std::string{};
}

// A channel as the game writes colours by hand: 0x3b / 255.0f.
std::string Channel(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The high four bits pick the first digit and the low four the second: 59 gives 3 and 11, so
  // "3b".
  return std::string("0x") + kDigits[value >> 4u] + kDigits[value & 0xFu] + " / 255.0f";
}

}  // namespace

std::optional<std::string> PaletteHeader(const Palette& palette, const std::string& file, const std::string& nameSpace,
                                         Diagnostics& diagnostics) {
  // The list may already hold entries from the caller, so the count is compared at the end instead
  // of testing for an empty list.
  const std::size_t problemsBefore = diagnostics.size();
  std::map<std::string, char> taken;
  std::ostringstream out;
  out << "// Made by tinkerlight-palette-header from the sprite palette, content/sprites/palette.txt:\n"
      << "// change the colours there.\n"
      << "#pragma once\n#include \"engine/core/Math.h\"\n\nnamespace " << nameSpace << " {\n\n";
  for (const char code : palette.codes()) {
    const std::string& name = palette.NameOf(code);
    const std::string constant = ConstantName(name);
    const std::string where = std::string("colour '") + code + "'";
    if (constant.empty()) {
      diagnostics.push_back({file, palette.LineOf(code),
                             where + " needs a name of letters, digits and spaces after it, got '" + name + "'"});
      continue;
    }
    // Different names can meet in one constant, as "deep shade" and "Deep shade" do. emplace then
    // keeps the earlier code, which the message names.
    if (const auto [previous, added] = taken.emplace(constant, code); !added) {
      diagnostics.push_back({file, palette.LineOf(code),
                             where + " is named like colour '" + previous->second + "' (both are " + constant + ")"});
      continue;
    }
    const Rgba colour = palette.ColourOf(code);
    out << "inline constexpr engine::Color " << constant << "{" << Channel(colour.r) << ", " << Channel(colour.g)
        << ", " << Channel(colour.b) << ", 1.0f};  // " << code << " " << name << "\n";
  }
  out << "\n}  // namespace " << nameSpace << "\n";
  if (diagnostics.size() != problemsBefore) return std::nullopt;
  return out.str();
}

}  // namespace tinkerlight::atlas
