#include "AuthoredContent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"

namespace tinkerlight::atlas {
namespace {

struct AtlasSource {
  const char* name;
  // Zero means the frames may differ in size and are not put in a grid.
  int gridColumns;
};

// Must match content/sprites/CMakeLists.txt.
const AtlasSource kAtlases[] = {{"tiles", 16}, {"characters", 0}, {"objects", 0}, {"ui", 0}, {"effects", 0}};

std::vector<std::filesystem::path> SheetsOf(const std::string& atlas) {
  std::vector<std::filesystem::path> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "sprites" / atlas))
    if (entry.path().extension() == ".txt") sheets.push_back(entry.path());
  // Directory order is unspecified, while the order of sheets matters: a mirrored frame may refer
  // only to frames read before it, and grid cells follow the order of the frames.
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

}  // namespace

std::filesystem::path ContentDir() { return testing_support::SourceDir() / "content"; }

const std::map<std::string, Atlas>& PackedAtlases() {
  static const std::map<std::string, Atlas> atlases = [] {
    std::map<std::string, Atlas> packed;
    for (const AtlasSource& source : kAtlases) {
      Diagnostics diagnostics;
      FrameSet frames = LoadFrames(ContentDir() / "sprites" / "palette.txt", SheetsOf(source.name), diagnostics);
      std::optional<Atlas> atlas = LayOut(frames, {source.name, 1, source.gridColumns}, diagnostics);
      for (const Diagnostic& diagnostic : diagnostics) ADD_FAILURE() << diagnostic.ToString();
      // An atlas that could not be laid out is left out of the map, so looking for its frames
      // gives false.
      if (atlas) packed.emplace(source.name, std::move(*atlas));
    }
    return packed;
  }();
  return atlases;
}

bool HasFrame(const std::string& atlas, const std::string& frame) {
  auto it = PackedAtlases().find(atlas);
  if (it == PackedAtlases().end()) return false;
  return std::any_of(it->second.frames.begin(), it->second.frames.end(),
                     [&](const Frame& f) { return f.name == frame; });
}

}  // namespace tinkerlight::atlas
