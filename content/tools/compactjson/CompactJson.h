#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tinkerlight::compactjson {

// Far deeper than any world file (a map nests about six levels); the JSON library reads and writes
// nesting by recursion, so a file nested some 100,000 deep would overflow the stack.
inline constexpr std::size_t kMaxNesting = 64;

// How deep the lists and objects of `text` nest, strings skipped; JSON or not.
std::size_t NestingDepth(std::string_view text);

// The JSON document without layout whitespace, keys in their order; nullopt with the reason in *error
// when it is no JSON or nests deeper than kMaxNesting.
std::optional<std::string> Compact(std::string_view text, std::string* error);

}  // namespace tinkerlight::compactjson
