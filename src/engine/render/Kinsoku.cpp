/*
 * Decides whether a line may break between two neighbouring characters, using two fixed character
 * sets and a Latin word test, with no state.
 */
#include "engine/render/Kinsoku.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNoStart =
    U"。、，．」』）］｝〕〉》】〙〗〟’”！？‼⁇⁈⁉・ー～〜…‥：；ゝゞヽヾ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U".,!?)]}:;%";
constexpr std::u32string_view kNoEnd = U"「『（［｛〔〈《【〘〖〝‘“([{";

bool IsWordChar(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'\'';
}

}  // namespace

bool CannotStartLine(char32_t c) { return kNoStart.find(c) != std::u32string_view::npos; }
bool CannotEndLine(char32_t c) { return kNoEnd.find(c) != std::u32string_view::npos; }
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool CanBreakBetween(char32_t before, char32_t after) {
  // Spaces are tested first, so a break beside one is allowed even before a closing mark.
  if (IsBreakingSpace(before) || IsBreakingSpace(after)) return true;
  if (CannotStartLine(after) || CannotEndLine(before)) return false;
  // "don't" stays whole, while a letter next to a kanji may be split from it.
  return !(IsWordChar(before) && IsWordChar(after));
}

}  // namespace engine
