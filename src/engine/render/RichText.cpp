/*
 * Decodes UTF-8 into code points and cuts them into runs in a single pass, with a stack of sizes
 * whose top applies to the text being gathered. An opening tag pushes a size and a closing tag
 * pops it; both flush the gathered text first, so it keeps the size it was written under.
 */
#include "engine/render/RichText.h"

#include <charconv>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kOpen = U"<size=";
constexpr std::u32string_view kClose = U"</size>";

// The size of a "<size=N>" tag starting at `at`, and the tag's length.
bool ReadOpenTag(std::u32string_view text, std::size_t at, float& size, std::size_t& length) {
  if (text.substr(at, kOpen.size()) != kOpen) return false;
  const std::size_t end = text.find(U'>', at + kOpen.size());
  if (end == std::u32string_view::npos) return false;
  std::string number;
  for (char32_t c : text.substr(at + kOpen.size(), end - at - kOpen.size())) {
    // Signs, spaces and exponents turn the tag into ordinary text, and what passes is ASCII, so
    // the cast to char loses nothing.
    if ((c < U'0' || c > U'9') && c != U'.') return false;
    number.push_back(static_cast<char>(c));
  }
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
  // The whole number must be consumed: "1.2.3" stops after 1.2 and is refused, as are an empty
  // number and zero.
  if (ec != std::errc() || ptr != number.data() + number.size() || size <= 0.0f) return false;
  length = end + 1 - at;
  return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool richText) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<TextRun> runs;
  std::vector<float> sizes{baseSize};
  std::u32string current;
  const auto flush = [&] {
    if (current.empty()) return;
    runs.push_back({std::move(current), sizes.back()});
    current.clear();
  };
  const std::u32string_view view(codes);
  std::size_t i = 0;
  while (i < view.size()) {
    float size = 0.0f;
    std::size_t length = 0;
    if (richText && view[i] == U'<' && ReadOpenTag(view, i, size, length)) {
      flush();
      sizes.push_back(size);
      i += length;
    } else if (richText && sizes.size() > 1 && view.substr(i, kClose.size()) == kClose) {
      // The base size never leaves the stack, so sizes.back() stays valid; a closing tag without
      // an opening one is kept as text.
      flush();
      sizes.pop_back();
      i += kClose.size();
    } else {
      current.push_back(view[i++]);
    }
  }
  flush();
  return runs;
}

}  // namespace engine
