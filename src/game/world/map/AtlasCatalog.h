#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace App::scripts::Map {

// The frame names of the packed atlases (<folder>/<atlas>.json), read
// without loading any picture, so that maps and world data can be checked
// against the sprites before anything is built.
class AtlasCatalog {
 public:
  using FrameNames = std::set<std::string, std::less<>>;

  explicit AtlasCatalog(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Null, with the reason in *error, when the atlas file is missing or malformed.
  const FrameNames* Frames(std::string_view atlas, std::string* error);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, FrameNames, std::less<>> loaded_;
};

}  // namespace App::scripts::Map
