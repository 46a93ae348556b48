// tinkerlight-movie: draws the game's short movie from its storyboard with the
// game's own sprites and has ffmpeg encode it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "EncoderPipe.h"
#include "MovieFrame.h"
#include "SheetParser.h"
#include "SourceFile.h"
#include "Storyboard.h"

namespace {

using namespace tinkerlight;

// Fills the palette first because ParseSheet needs it to read each sheet. A file that cannot be
// read ends the work at once, while problems inside readable files are gathered across the sheets
// and printed together. A single one is enough to return false.
bool ReadArt(const std::string& paletteFile, const std::vector<std::string>& sheets, atlas::Palette& palette,
             atlas::FrameSet& art) {
  std::string error;
  const auto paletteText = tools::ReadSourceFile(paletteFile, &error);
  if (!paletteText) {
    std::fprintf(stderr, "tinkerlight-movie: %s\n", error.c_str());
    return false;
  }
  atlas::Diagnostics diagnostics;
  palette = atlas::Palette::Parse(*paletteText, paletteFile, diagnostics);
  for (const std::string& sheet : sheets) {
    const auto text = tools::ReadSourceFile(sheet, &error);
    if (!text) {
      std::fprintf(stderr, "tinkerlight-movie: %s\n", error.c_str());
      return false;
    }
    atlas::ParseSheet(*text, sheet, palette, art, diagnostics);
  }
  for (const atlas::Diagnostic& problem : diagnostics) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  return diagnostics.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the game's movie from its storyboard and encodes it with ffmpeg"};
  std::string paletteFile, storyboardFile, output, ffmpeg = "ffmpeg";
  std::vector<std::string> sheets;
  app.add_option("--palette", paletteFile, "palette file")->required()->check(CLI::ExistingFile);
  app.add_option("--storyboard", storyboardFile, "storyboard file")->required()->check(CLI::ExistingFile);
  app.add_option("--ffmpeg", ffmpeg, "the ffmpeg program");
  app.add_option("--out", output, "the movie to write (.webm)")->required();
  app.add_option("sheets", sheets, "sprite sheets the storyboard draws from")->required()->check(CLI::ExistingFile);
  // Returns from main by itself on bad arguments or a request for help, so the code below can
  // count on the required options.
  CLI11_PARSE(app, argc, argv);

  atlas::Palette palette;
  atlas::FrameSet art;
  if (!ReadArt(paletteFile, sheets, palette, art)) return 1;
  std::string error;
  const auto storyText = tools::ReadSourceFile(storyboardFile, &error);
  // When the file cannot be read, `error` keeps the reader's message and the parser is not run;
  // either way an empty board leads to the one report below.
  const auto board = storyText ? movie::ParseStoryboard(*storyText, storyboardFile, error) : std::nullopt;
  if (!board) {
    std::fprintf(stderr, "tinkerlight-movie: %s\n", error.c_str());
    return 1;
  }
  // MovieFrame keeps references to the board, art and palette, so these must stay alive and in
  // place while it draws.
  const movie::MovieFrame frames(*board, art, palette);
  // Checked before the encoder starts, so a misspelt sprite name costs no encoding.
  if (const auto missing = frames.MissingPicture()) {
    std::fprintf(stderr, "tinkerlight-movie: %s: no sprite named %s\n", storyboardFile.c_str(), missing->c_str());
    return 1;
  }
  movie::EncoderPipe encoder(ffmpeg, output, board->width, board->height, board->fps);
  if (!encoder.Start(error)) {
    std::fprintf(stderr, "tinkerlight-movie: %s\n", error.c_str());
    return 1;
  }
  // One buffer serves the whole movie; each picture is written out before the next is drawn into
  // it.
  std::vector<std::uint8_t> rgb;
  for (int index = 0; index < frames.Count(); ++index) {
    frames.Render(index, rgb);
    if (!encoder.Write(rgb, error)) break;
  }
  // A write error left in `error` skips Finish through the short circuit. Both kinds of failure
  // delete the output, so no partial movie stays behind.
  if (!error.empty() || !encoder.Finish(error)) {
    std::fprintf(stderr, "tinkerlight-movie: %s\n", error.c_str());
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
