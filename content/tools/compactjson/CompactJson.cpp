/*
 * Strips JSON of its layout by parsing it and writing it out again. A plain character scan
 * measures the nesting first, so that text nested too deep is refused before a document is built.
 */
#include "CompactJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tinkerlight::compactjson {

std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // [{"a":[1]}] counts 1, 2, 3 here and gives 3.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closing brackets are ignored at depth 0, where the unsigned count would wrap round.
      --depth;
    }
  }
  return deepest;
}

std::optional<std::string> Compact(std::string_view text, std::string* error) {
  // Checked before parsing: the parser itself copes, but writing and freeing the document recurse.
  if (const std::size_t depth = NestingDepth(text); depth > kMaxNesting) {
    *error = "nests lists and objects " + std::to_string(depth) + " deep; at most " + std::to_string(kMaxNesting) +
             " are allowed";
    return std::nullopt;
  }
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    *error = "is not valid JSON";
    return std::nullopt;
  }
  return document.dump();
}

}  // namespace tinkerlight::compactjson
