#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/AtlasFile.h"

namespace App::scripts::Map {

// The frame names of the packed atlases (<folder>/<atlas>.json), read
// without loading any picture, so that maps and world data can be checked
// against the sprites before anything is built. Each file is read once and
// kept, so the atlas drawn is the one that was checked.
class AtlasCatalog {
 public:
  using FrameNames = std::set<std::string, std::less<>>;

  explicit AtlasCatalog(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Null, with the reason in *error, when the atlas file is missing or malformed.
  const FrameNames* Frames(std::string_view atlas, std::string* error);
  // The whole file as read for Frames; null as Frames is.
  const engine::AtlasDescription* Description(std::string_view atlas, std::string* error);
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path FileOf(std::string_view atlas) const { return folder_ / (std::string(atlas) + ".json"); }

 private:
  struct Entry {
    engine::AtlasDescription description;
    FrameNames names;
  };
  const Entry* Read(std::string_view atlas, std::string* error);

  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> loaded_;
};

}  // namespace App::scripts::Map
