#pragma once
#include <string_view>
#include <vector>

namespace tinkerlight::atlas {

struct TextLine {
  int number = 0;         // 1-based
  std::string_view text;  // without the line ending
};

// Splits on '\n', dropping a trailing '\r' so files saved with CRLF endings read the same.
std::vector<TextLine> SplitLines(std::string_view text);

std::string_view Trim(std::string_view text);

}  // namespace tinkerlight::atlas
