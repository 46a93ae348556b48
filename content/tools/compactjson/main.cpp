// tinkerlight-compact-json IN OUT: writes the JSON document IN to OUT without
// the layout whitespace, keys in their order. The game reads its world files
// at every start; compact, they parse in about two thirds of the time, and the
// authored files stay as the map editor writes them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tinkerlight-compact-json IN OUT\n";
    return 2;
  }
  const std::filesystem::path in = argv[1];
  const std::filesystem::path out = argv[2];
  std::ifstream input(in, std::ios::binary);
  if (!input) {
    std::cerr << in.string() << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << input.rdbuf();
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    std::cerr << in.string() << ": is not valid JSON\n";
    return 1;
  }
  std::filesystem::create_directories(out.parent_path());
  std::ofstream output(out, std::ios::binary);
  output << document.dump() << '\n';
  if (!output) {
    std::cerr << out.string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
