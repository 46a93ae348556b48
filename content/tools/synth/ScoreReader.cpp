/*
 * Turns score text into a Score. The first line picks the music or effect reader, which fills the
 * score from the remaining lines, and a LineError raised on the way gains the file name here.
 */
#include "synth/ScoreReader.h"

#include <string>

#include "SourceFile.h"
#include "synth/EffectReader.h"
#include "synth/MusicReader.h"
#include "synth/ScoreError.h"
#include "synth/Tokens.h"

namespace synth {

Score ParseScore(std::string_view text, const std::string& file) {
  Score score;
  score.name = std::filesystem::path(file).stem().string();
  try {
    // The words view `text`, so it must stay alive until the readers are done. LoadScore holds the
    // string for the whole call.
    const std::vector<Line> lines = SplitLines(text);
    if (lines.empty()) Fail(1, "the score is empty; it starts with 'music' or 'effect'");
    const Line& header = lines.front();
    // Dropping the first line is valid only because an empty list has already failed above.
    const std::span<const Line> body = std::span(lines).subspan(1);
    if (header.words.size() == 1 && header.words[0].text == "music") {
      score.kind = ScoreKind::Music;
      ReadMusic(body, score);
    } else if (header.words.size() == 1 && header.words[0].text == "effect") {
      score.kind = ScoreKind::Effect;
      ReadEffect(body, score);
    } else {
      Fail(header.number, "a score starts with a line 'music' or 'effect'");
    }
  } catch (const LineError& error) {
    throw ScoreError(file, error.line, error.message);
  }
  return score;
}

Score LoadScore(const std::filesystem::path& file) {
  std::string problem;
  const auto text = tinkerlight::tools::ReadSourceFile(file, &problem);
  if (!text) throw ScoreError(file.string(), 0, "cannot read the score: the file " + problem);
  return ParseScore(*text, file.string());
}

}  // namespace synth
