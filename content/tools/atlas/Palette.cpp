/*
 * Reads the palette text into a table indexed by character code and answers lookups from it. Parse
 * checks each line's code, colour and uniqueness in turn, reports a bad line and goes on with the
 * next, then stores good ones through Set. Set also keeps the list of codes in the order of their
 * first definition. The transparent code has no entry from Parse, so the lookups treat it
 * separately.
 */
#include "Palette.h"

#include <cctype>
#include <sstream>
#include <string>
#include <utility>

#include "TextLines.h"

namespace tinkerlight::atlas {
namespace {

// Gathers six hex digits into one number, then cuts it into bytes: "#1a1c2c" gives 0x1a, 0x1c and
// 0x2c, the narrowing casts dropping the higher bits. Alpha is always 255.
std::optional<Rgba> ParseHexColour(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  unsigned value = 0;
  for (char c : hex.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  return Rgba{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
              static_cast<std::uint8_t>(value), 255};
}

// The bounds keep codes inside the 128-entry table and also shut out bytes above ASCII, whether
// char is signed or not.
bool IsUsableCode(char c) { return c > ' ' && c < 127 && c != Palette::kTransparent && c != '#'; }

}  // namespace

Palette Palette::Parse(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
  Palette palette;
  for (const TextLine& line : SplitLines(text)) {
    std::string_view content = Trim(line.text);
    if (content.empty() || content.front() == '#') continue;
    std::istringstream fields{std::string(content)};
    std::string code, hex, name;
    // A missing field stays empty and then fails its own check below; a missing name is accepted.
    fields >> code >> hex;
    std::getline(fields >> std::ws, name);
    if (code.size() != 1 || !IsUsableCode(code[0])) {
      diagnostics.push_back(
          {file, line.number,
           "palette code must be one printable character other than '.' and '#', got '" + code + "'"});
      continue;
    }
    std::optional<Rgba> colour = ParseHexColour(hex);
    if (!colour) {
      diagnostics.push_back({file, line.number, "colour of '" + code + "' must look like #rrggbb, got '" + hex + "'"});
      continue;
    }
    // Set would replace the entry, so this test is what lets the first definition win.
    if (palette.Has(code[0])) {
      diagnostics.push_back({file, line.number, "palette code '" + code + "' is defined twice"});
      continue;
    }
    palette.Set(code[0], *colour, std::string(Trim(name)), line.number);
  }
  return palette;
}

// True for the transparent code although it may have no entry. Code that reads entries_ after this
// must rule that code out first, as the lookups below do.
bool Palette::Has(char code) const {
  if (code == kTransparent) return true;
  auto index = static_cast<unsigned char>(code);
  return index < entries_.size() && entries_[index].has_value();
}

Rgba Palette::ColourOf(char code) const {
  if (code == kTransparent || !Has(code)) return Rgba{};
  return entries_[static_cast<unsigned char>(code)]->colour;
}

const std::string& Palette::NameOf(char code) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  if (code == kTransparent || !Has(code)) return kNone;
  return entries_[static_cast<unsigned char>(code)]->name;
}

int Palette::LineOf(char code) const {
  if (code == kTransparent || !Has(code)) return 0;
  return entries_[static_cast<unsigned char>(code)]->line;
}

int Palette::size() const { return static_cast<int>(codes_.size()); }

void Palette::Set(char code, Rgba colour, std::string name, int line) {
  auto index = static_cast<unsigned char>(code);
  if (index >= entries_.size()) return;
  // A replaced colour keeps its old position and is not listed twice.
  if (!entries_[index]) codes_.push_back(code);
  entries_[index] = Entry{colour, std::move(name), line};
}

}  // namespace tinkerlight::atlas
