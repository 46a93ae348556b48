#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Atlas;
}

namespace App::scripts::UI {

// What windows are made of, handed to every window builder: the atlases they
// draw from ("ui" for frames, icons and pictures; the world's "objects" and
// "characters" for drawings on riddle sheets and tutorial pages) and the
// folder of their authored texts (content/ui/ in the sources, assets/ui/ in
// a build).
class UiSkin {
 public:
  using AtlasLookup = std::function<std::shared_ptr<const engine::Atlas>(const std::string& name)>;

  UiSkin(AtlasLookup atlases, std::filesystem::path contentDir)
      : atlases_(std::move(atlases)), contentDir_(std::move(contentDir)) {}

  // A frame of an atlas; an unknown one shows the atlas's placeholder, so a
  // missing picture is seen on screen and logged rather than left blank.
  engine::Sprite Sprite(const std::string& atlas, std::string_view frame) const;
  engine::Sprite Ui(std::string_view frame) const { return Sprite("ui", frame); }
  // An authored file of the windows (e.g. "sheets.json").
  std::filesystem::path ContentFile(std::string_view name) const { return contentDir_ / name; }

 private:
  AtlasLookup atlases_;
  std::filesystem::path contentDir_;
};

}  // namespace App::scripts::UI
