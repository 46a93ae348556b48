// tinkerlight-compact-json IN OUT: writes the JSON document IN to OUT without
// the layout whitespace, keys in their order. The game reads its world files
// at every start; compact, they parse in about two thirds of the time, and the
// authored files stay as the map editor writes them.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "CompactJson.h"
#include "SourceFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tinkerlight-compact-json IN OUT\n";
    return 2;
  }
  const std::filesystem::path in = argv[1];
  const std::filesystem::path out = argv[2];
  std::string problem;
  const auto text = tinkerlight::tools::ReadSourceFile(in, &problem);
  const auto compact = text ? tinkerlight::compactjson::Compact(*text, &problem) : std::nullopt;
  if (!compact) {
    std::cerr << in.string() << ": " << problem << '\n';
    return 1;
  }
  std::filesystem::create_directories(out.parent_path());
  std::ofstream output(out, std::ios::binary);
  output << *compact << '\n';
  if (!output) {
    std::cerr << out.string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
