#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Diagnostics.h"

namespace tinkerlight::atlas {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Maps the one-character pixel codes of the sprite grids to colours.
// '.' is always fully transparent and cannot be redefined.
class Palette {
 public:
  static constexpr char kTransparent = '.';

  // Lines look like "k #1a1c2c outline"; '#' at the start of a line begins a comment.
  static Palette Parse(std::string_view text, const std::string& file, Diagnostics& diagnostics);

  bool Has(char code) const;
  Rgba ColourOf(char code) const;
  int size() const;

  // Adds or replaces a colour; used by tests and by Parse.
  void Set(char code, Rgba colour);

 private:
  std::array<std::optional<Rgba>, 128> colours_{};
};

}  // namespace tinkerlight::atlas
