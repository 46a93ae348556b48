// tinkerlight-synth: renders a score to a WAV file, and shows how it came out.
#include <CLI/CLI.hpp>
#include <iostream>

#include "synth/Renderer.h"
#include "synth/Report.h"
#include "synth/ScoreError.h"
#include "synth/ScoreReader.h"
#include "synth/WavWriter.h"

// Parses the command line, loads the score and then does only what was asked: list notes, print
// levels, write the WAV. One rendering feeds both the levels and the file. Exceptions end as one
// line on stderr and exit code 1, while bad options return inside CLI11_PARSE.
int main(int argc, char** argv) {
  try {
    CLI::App app{"Renders a Tinkerlight music or effect score to a 16-bit 44.1 kHz mono WAV file."};
    std::string scoreFile;
    std::string wavFile;
    bool levels = false;
    bool notes = false;
    app.add_option("score", scoreFile, "the score to render")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", wavFile, "the WAV file to write");
    app.add_flag("--levels", levels, "print length, peak and loudness, and the RMS of every second");
    app.add_flag("--notes", notes, "print every note as the score was read");
    CLI11_PARSE(app, argc, argv);
    const synth::Score score = synth::LoadScore(scoreFile);
    if (notes) synth::PrintNotes(score, std::cout);
    // Rendering is skipped when neither the levels nor a file would use it, so a bare run only
    // checks that the score loads.
    if (wavFile.empty() && !levels) return 0;
    const synth::Rendering rendering = synth::Render(score);
    if (levels) synth::PrintLevels(score, rendering, std::cout);
    if (!wavFile.empty()) synth::WriteWav(wavFile, rendering.samples);
  } catch (const std::exception& error) {
    std::cerr << "tinkerlight-synth: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
