/*
 * Turns palette text into a table of 128 optional colours indexed by character code and answers
 * lookups from it. Parse checks code, colour and duplicates in that order; a line that fails adds
 * one diagnostic and is skipped, so a partly filled palette still comes back and the diagnostics
 * tell whether the text was good.
 */
#include "Palette.h"

#include <cctype>
#include <sstream>

#include "TextLines.h"

namespace tinkerlight::atlas {
namespace {

// Gathers six hex digits of either case into one number and cuts it into bytes: #1a1c2c gives r
// 0x1a, g 0x1c and b 0x2c, with alpha fixed at 255.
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

// The bounds shut out blanks, control characters and non-ASCII bytes whether char is signed or
// not, so an accepted code fits the table.
bool IsUsableCode(char c) { return c > ' ' && c < 127 && c != Palette::kTransparent && c != '#'; }

}  // namespace

Palette Palette::Parse(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
  Palette palette;
  for (const TextLine& line : SplitLines(text)) {
    std::string_view content = Trim(line.text);
    if (content.empty() || content.front() == '#') continue;
    std::istringstream fields{std::string(content)};
    std::string code, hex;
    // Words after the second are not read, which leaves room for a remark.
    fields >> code >> hex;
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
    if (palette.Has(code[0])) {
      diagnostics.push_back({file, line.number, "palette code '" + code + "' is defined twice"});
      continue;
    }
    palette.Set(code[0], *colour);
  }
  return palette;
}

bool Palette::Has(char code) const {
  if (code == kTransparent) return true;
  auto index = static_cast<unsigned char>(code);
  return index < colours_.size() && colours_[index].has_value();
}

Rgba Palette::ColourOf(char code) const {
  // Has is also true for '.', whose slot may be empty, so '.' must be caught before the
  // dereference below.
  if (code == kTransparent || !Has(code)) return Rgba{};
  return *colours_[static_cast<unsigned char>(code)];
}

int Palette::size() const {
  int count = 0;
  for (const auto& colour : colours_) count += colour.has_value() ? 1 : 0;
  return count;
}

void Palette::Set(char code, Rgba colour) {
  auto index = static_cast<unsigned char>(code);
  if (index < colours_.size()) colours_[index] = colour;
}

}  // namespace tinkerlight::atlas
