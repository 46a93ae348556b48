#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "FrameSet.h"
#include "ShelfPacker.h"

namespace tinkerlight::atlas {

inline constexpr int kPixelsPerUnit = 16;

struct AtlasOptions {
  std::string name;     // file stem of the PNG and JSON
  int padding = 1;      // shelf packing only
  int gridColumns = 0;  // > 0: equal cells in authored order (tilesets)
};

// Frames with their place in the atlas image.
struct Atlas {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Frame> frames;
  std::vector<Placement> placements;
};

// Reads the palette and every sheet; all problems of all files are reported.
FrameSet LoadFrames(const std::filesystem::path& palette, const std::vector<std::filesystem::path>& sheets,
                    Diagnostics& diagnostics);

// Nothing when the frames cannot be laid out (none at all, or unequal cells in grid mode).
std::optional<Atlas> LayOut(const FrameSet& frames, const AtlasOptions& options, Diagnostics& diagnostics);

// The atlas image, row-major RGBA, transparent where no frame lies.
std::vector<Rgba> Compose(const Atlas& atlas);

// { "image", "pixelsPerUnit", "frames": { name: { x, y, w, h, pivotX, pivotY } } }
nlohmann::ordered_json ToAtlasJson(const Atlas& atlas);

// A tile-map editor's tileset for a grid atlas; each tile carries its frame name.
nlohmann::ordered_json ToTilesetJson(const Atlas& atlas, int columns);

// The atlas picture the game loads: an uncompressed 32-bit BMP with alpha,
// read without any decoding at start-up (the PNG beside it is for people and
// the map editor).
std::string GameImageName(const Atlas& atlas);

// Writes the picture as PNG (through SDL2_image) or, for a .bmp path, as a
// 32-bit BMP with alpha; the error text is filled on failure.
bool WriteImage(const std::filesystem::path& path, int width, int height, const std::vector<Rgba>& pixels,
                std::string& error);

}  // namespace tinkerlight::atlas
