#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named frame of an atlas: its pixel rectangle in the image (top-left
// origin) and its pivot in 0..1 of the frame, y measured from the bottom.
struct AtlasFrameInfo {
  std::string name;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
};

// The JSON half of an atlas:
//   { "image": "<file>.png", "pixelsPerUnit": 16,
//     "frames": { "<name>": { "x": 0, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5 } } }
// The pivots are optional (centre).
struct AtlasDescription {
  std::string image;
  float pixelsPerUnit = 16.0f;
  std::vector<AtlasFrameInfo> frames;
};

// Null with a message naming the file and the offending field in *error.
std::optional<AtlasDescription> ParseAtlasJson(std::string_view text, std::string_view fileName, std::string* error);

}  // namespace engine
