// tinkerlight-atlas: packs palette-indexed text sprite sheets into a PNG atlas and its JSON index.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Atlas.h"

namespace {

using namespace tinkerlight::atlas;

// The game reads the atlas index at every start: written compact, it parses
// in a fraction of the time. The map editor's tileset stays readable.
bool WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& json, int indent) {
  std::ofstream out(path);
  out << json.dump(indent) << '\n';
  // A failed open leaves the stream in its fail state, so this test covers that case too.
  return static_cast<bool>(out);
}

// Returns the exit code for failure, so callers can print and leave in one statement.
int Report(const Diagnostics& diagnostics) {
  for (const Diagnostic& diagnostic : diagnostics) std::cerr << diagnostic.ToString() << '\n';
  return 1;
}

int Pack(int argc, char** argv) {
  CLI::App app{"Packs text sprite sheets into a texture atlas (PNG + JSON)"};
  std::filesystem::path palette;
  std::filesystem::path outDir;
  AtlasOptions options;
  bool tileset = false;
  std::vector<std::filesystem::path> sheets;
  app.add_option("--palette", palette, "palette file")->required()->check(CLI::ExistingFile);
  app.add_option("--name", options.name, "atlas name (file stem of the outputs)")->required();
  app.add_option("--out-dir", outDir, "folder for <name>.png, <name>.bmp and <name>.json")->required();
  app.add_option("--grid", options.gridColumns, "lay equal frames out in this many columns");
  app.add_flag("--tileset", tileset, "also write <name>.tsj, a tileset for a tile-map editor (needs --grid)");
  app.add_option("sheets", sheets, "sprite sheet sources")->required();
  // The macro returns from Pack with CLI11's exit code on a bad command line and also after
  // --help.
  CLI11_PARSE(app, argc, argv);

  // Concerns two options together, so it is tested by hand, before any input is read.
  if (tileset && options.gridColumns <= 0) {
    std::cerr << "--tileset needs --grid\n";
    return 1;
  }
  Diagnostics diagnostics;
  FrameSet frames = LoadFrames(palette, sheets, diagnostics);
  // One diagnostic from any sheet is enough to stop here, before the output folder is touched.
  if (!diagnostics.empty()) return Report(diagnostics);
  std::optional<Atlas> atlas = LayOut(frames, options, diagnostics);
  if (!atlas) return Report(diagnostics);

  // With an error_code the call does not throw for a file system error; the writes below report
  // their own failures.
  std::error_code ignored;
  std::filesystem::create_directories(outDir, ignored);
  std::string error;
  // Composed once, so both pictures come from the same pixels. They are written before the JSON,
  // and a failed picture ends the run without touching the index.
  const std::vector<Rgba> pixels = Compose(*atlas);
  for (const std::filesystem::path& picture : {outDir / (options.name + ".png"), outDir / GameImageName(*atlas)}) {
    if (!WriteImage(picture, atlas->width, atlas->height, pixels, error)) {
      std::cerr << picture.string() << ": " << error << '\n';
      return 1;
    }
  }
  // An indent of -1 makes dump put everything on one line, while 1 gives the tileset line breaks.
  // The tileset is only tried once the index has been written.
  if (!WriteJson(outDir / (options.name + ".json"), ToAtlasJson(*atlas), -1) ||
      (tileset && !WriteJson(outDir / (options.name + ".tsj"), ToTilesetJson(*atlas, options.gridColumns), 1))) {
    std::cerr << outDir.string() << ": cannot write the atlas index\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Turns exceptions that reach this point into a message and exit code 1 instead of a call to
  // std::terminate.
  try {
    return Pack(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tinkerlight-atlas: " << error.what() << '\n';
    return 1;
  }
}
