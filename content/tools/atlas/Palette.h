#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  // Lines look like "k #1a1c2c outline": a code, its colour and the colour's
  // name; '#' at the start of a line begins a comment.
  static Palette Parse(std::string_view text, const std::string& file, Diagnostics& diagnostics);

  bool Has(char code) const;
  Rgba ColourOf(char code) const;
  // The words after the colour, empty when the line gives none.
  const std::string& NameOf(char code) const;
  // The line that defined the code; 0 for one added by Set.
  int LineOf(char code) const;
  // The defined codes in the order they were added.
  const std::vector<char>& codes() const { return codes_; }
  int size() const;

  // Adds or replaces a colour; used by tests and by Parse.
  void Set(char code, Rgba colour, std::string name = {}, int line = 0);

 private:
  struct Entry {
    Rgba colour;
    std::string name;
    int line = 0;
  };
  std::array<std::optional<Entry>, 128> entries_{};
  std::vector<char> codes_;
};

}  // namespace tinkerlight::atlas
