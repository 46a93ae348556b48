/*
 * Turns the village's JSON text into a TitleVillage, or into one message saying what is wrong and
 * where. ReadTitleVillage loads the file and passes its text to ParseTitleVillage, which reads the
 * legend, then both grids, then the props and villagers. That order matters: the grids need the
 * legend, and the positions are checked against the size the grids set. The helpers report trouble
 * by throwing VillageError, which ParseTitleVillage catches, so bad content reaches callers as
 * nullopt.
 */
#include "game/ui/title/TitleVillage.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/DataFile.h"

namespace App::scripts::UI {
namespace {

using json = nlohmann::json;

// What is wrong, as it follows the file's name.
class VillageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The result refers into `object` and lives no longer than it. `where` is put straight before the
// message, so it is either empty or brings its own separator.
const json& Field(const json& object, const char* key, const std::string& where) {
  const auto found = object.find(key);
  if (found == object.end()) throw VillageError(fmt::format("{}has no field '{}'", where, key));
  return *found;
}

// An empty text is refused like a wrong type, so a prop always names an atlas and a frame.
std::string Text(const json& object, const char* key, const std::string& where) {
  const json& value = Field(object, key, where);
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    throw VillageError(fmt::format("{}field '{}' must be a text", where, key));
  return value.get<std::string>();
}

float Number(const json& object, const char* key, const std::string& where) {
  const json& value = Field(object, key, where);
  // NAN sends a value that is not a number into the same error as one that is not finite.
  const double number = value.is_number() ? value.get<double>() : NAN;
  // Tested after narrowing, because 1e300 is finite as a double but too large for the float that
  // is stored.
  if (!std::isfinite(static_cast<float>(number)))
    throw VillageError(fmt::format("{}field '{}' must be a finite number", where, key));
  return static_cast<float>(number);
}

// One character a tile: the frame name of each.
std::map<char, std::string> ReadLegend(const json& root) {
  const json& tiles = Field(root, "tiles", "");
  if (!tiles.is_object()) throw VillageError("field 'tiles' must map one character to a tile's frame name");
  std::map<char, std::string> legend;
  for (const auto& [code, frame] : tiles.items()) {
    // The size counts bytes, so a character outside ASCII, which takes several in UTF-8, is
    // refused as a code. ReadGrid relies on this when it reads one byte per tile.
    if (code.size() != 1 || !frame.is_string() || frame.get_ref<const std::string&>().empty()) {
      throw VillageError(
          fmt::format("tiles: \"{}\" must be one character naming a tile's frame, as \".\": \"tile_grass_0\"", code));
    }
    legend.emplace(code[0], frame.get<std::string>());
  }
  return legend;
}

// The rows, top first as written, turned into frame names from the bottom row up.
std::vector<std::string> ReadGrid(const json& root, const char* key, const std::map<char, std::string>& legend,
                                  TitleVillage& village) {
  const json& lines = Field(root, key, "");
  if (!lines.is_array() || lines.empty()) throw VillageError(fmt::format("field '{}' must be a list of rows", key));
  const int rows = static_cast<int>(lines.size());
  // A first row that is not a text counts as 0 columns and so fails the size check below.
  const int columns =
      lines.front().is_string() ? static_cast<int>(lines.front().get_ref<const std::string&>().size()) : 0;
  if (rows > kTitleVillageMaxSide || columns < 1 || columns > kTitleVillageMaxSide) {
    throw VillageError(fmt::format("{}: the village must be from 1 to {} tiles a side, not {} by {}", key,
                                   kTitleVillageMaxSide, columns, rows));
  }
  // Zero rows means no grid has been read yet: the first one sets the village's size and the
  // second must match it. "plain" therefore has to be read before "mended", as the message below
  // also assumes.
  if (village.rows == 0) {
    village.columns = columns;
    village.rows = rows;
  } else if (columns != village.columns || rows != village.rows) {
    throw VillageError(fmt::format("{}: is {} by {} tiles, but the plain village is {} by {}", key, columns, rows,
                                   village.columns, village.rows));
  }
  std::vector<std::string> tiles(static_cast<std::size_t>(columns) * rows);
  for (int top = 0; top < rows; ++top) {
    const json& line = lines[static_cast<std::size_t>(top)];
    const std::string where = fmt::format("{}: row {}", key, top + 1);
    // The type is tested first, because get_ref on another type throws an exception that
    // ParseTitleVillage does not catch.
    if (!line.is_string() || static_cast<int>(line.get_ref<const std::string&>().size()) != columns)
      throw VillageError(fmt::format("{}: must be a text of {} tiles like the first row", where, columns));
    const std::string& codes = line.get_ref<const std::string&>();
    // Turns the file's top-first order upside down: with 10 rows, the first line becomes row 9 and
    // the last becomes row 0.
    const int row = rows - 1 - top;
    for (int column = 0; column < columns; ++column) {
      const auto found = legend.find(codes[static_cast<std::size_t>(column)]);
      if (found == legend.end()) {
        throw VillageError(fmt::format("{}: column {}: '{}' is not in 'tiles'", where, column + 1,
                                       codes[static_cast<std::size_t>(column)]));
      }
      // The same row-by-row index as TitleVillage::Tile, and the two must change together. With 20
      // columns, row 2, column 5 is entry 45.
      tiles[static_cast<std::size_t>(row) * columns + column] = found->second;
    }
  }
  return tiles;
}

// Reads "props" and "villagers" alike. Each entry must lie within the village, edges included: in
// one 20 tiles wide, x may be 20 but not 20.5. One bad entry fails the whole file, and its index,
// counted from 0, is in the message.
std::vector<TitleVillage::Prop> ReadProps(const json& root, const char* key, const TitleVillage& village) {
  const json& list = Field(root, key, "");
  if (!list.is_array()) throw VillageError(fmt::format("field '{}' must be a list", key));
  std::vector<TitleVillage::Prop> props;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = fmt::format("{}[{}]: ", key, i);
    if (!list[i].is_object()) throw VillageError(where + "must be an object with atlas, frame, x and y");
    TitleVillage::Prop prop{Text(list[i], "atlas", where),
                            Text(list[i], "frame", where),
                            {Number(list[i], "x", where), Number(list[i], "y", where)}};
    if (prop.position.x < 0.0f || prop.position.x > static_cast<float>(village.columns) || prop.position.y < 0.0f ||
        prop.position.y > static_cast<float>(village.rows)) {
      throw VillageError(fmt::format("{}({}, {}) lies outside the village (x 0 to {}, y 0 to {})", where,
                                     prop.position.x, prop.position.y, village.columns, village.rows));
    }
    props.push_back(std::move(prop));
  }
  return props;
}

}  // namespace

std::optional<TitleVillage> ParseTitleVillage(std::string_view text, const std::string& file, std::string* error) {
  // With exceptions switched off, broken JSON comes back as a discarded value, which is turned
  // into a VillageError below.
  const json root = json::parse(text, nullptr, false);
  try {
    if (root.is_discarded()) throw VillageError("is not valid JSON");
    if (!root.is_object()) throw VillageError("must be an object with tiles, plain, mended, props and villagers");
    const std::map<char, std::string> legend = ReadLegend(root);
    // Filled step by step but returned only when every part was read, so callers never get half a
    // village.
    TitleVillage village;
    village.plainTiles = ReadGrid(root, "plain", legend, village);
    village.mendedTiles = ReadGrid(root, "mended", legend, village);
    village.props = ReadProps(root, "props", village);
    village.villagers = ReadProps(root, "villagers", village);
    return village;
  } catch (const VillageError& problem) {
    // `error` may be null when the caller does not want the message.
    if (error != nullptr) *error = fmt::format("{}: {}", file, problem.what());
    return std::nullopt;
  }
}

std::optional<TitleVillage> ReadTitleVillage(const std::filesystem::path& file, std::string* error) {
  std::string unread;
  // A failed read is reported in the same "file: problem" form as a parsing error.
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &unread);
  if (!text) {
    if (error != nullptr) *error = fmt::format("{}: {}", file.string(), unread);
    return std::nullopt;
  }
  return ParseTitleVillage(*text, file.string(), error);
}

}  // namespace App::scripts::UI
