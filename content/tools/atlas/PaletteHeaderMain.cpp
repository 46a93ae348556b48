// tinkerlight-palette-header: writes the sprite palette as C++ colour constants for the game's UI.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "PaletteHeader.h"
#include "SourceFile.h"

namespace {

using namespace tinkerlight::atlas;

// Returns the process exit code. The output file is opened only after the header text is complete,
// so a palette that cannot be read or holds errors leaves an earlier header untouched.
int Write(int argc, char** argv) {
  CLI::App app{"Writes the sprite palette as a C++ header of colour constants"};
  std::filesystem::path palettePath;
  std::filesystem::path outPath;
  std::string nameSpace;
  app.add_option("--palette", palettePath, "palette file")->required()->check(CLI::ExistingFile);
  app.add_option("--namespace", nameSpace, "namespace of the constants")->required();
  app.add_option("--out", outPath, "the header to write")->required();
  // The macro itself returns from Write on a bad argument or on --help, so nothing below runs with
  // paths unset.
  CLI11_PARSE(app, argc, argv);

  std::string problem;
  const std::optional<std::string> text = tinkerlight::tools::ReadSourceFile(palettePath, &problem);
  if (!text) {
    std::cerr << palettePath.string() << ": cannot read the palette: the file " << problem << '\n';
    return 1;
  }
  Diagnostics diagnostics;
  const Palette palette = Palette::Parse(*text, palettePath.string(), diagnostics);
  // A palette that parsed with problems never reaches PaletteHeader. Both kinds of failure end as
  // an empty optional, with their reasons in the same list.
  const std::optional<std::string> header =
      diagnostics.empty() ? PaletteHeader(palette, palettePath.string(), nameSpace, diagnostics) : std::nullopt;
  if (!header) {
    for (const Diagnostic& diagnostic : diagnostics) std::cerr << diagnostic.ToString() << '\n';
    return 1;
  }
  // Failure is ignored here because a bare file name has an empty parent path. A folder that is
  // really missing makes the stream fail to open, which the test after writing reports.
  std::error_code ignored;
  std::filesystem::create_directories(outPath.parent_path(), ignored);
  std::ofstream out(outPath);
  out << *header;
  if (!out) {
    std::cerr << outPath.string() << ": cannot write the palette header\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Write(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tinkerlight-palette-header: " << error.what() << '\n';
    return 1;
  }
}
