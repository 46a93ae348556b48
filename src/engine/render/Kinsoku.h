#pragma once

namespace engine {

// Japanese line-breaking rules (kinsoku shori) and the few Latin ones we need.

// Closing brackets, sentence punctuation, the long-vowel mark, middle dot,
// small kana and iteration marks, which must not begin a line.
bool CannotStartLine(char32_t c);
// Opening brackets, which must not end a line.
bool CannotEndLine(char32_t c);
bool IsBreakingSpace(char32_t c);
// Whether a line may end after `before` and go on with `after`: never inside
// a run of Latin letters or digits, never against the rules above.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
