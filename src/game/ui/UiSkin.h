#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Atlas;
}

namespace App::scripts::UI {

// The atlases windows draw from ("ui" for frames, icons and pictures; the
// world's "objects" and "characters" for drawings on riddle sheets and
// tutorial pages), handed to every window builder.
class UiSkin {
 public:
  using AtlasLookup = std::function<std::shared_ptr<const engine::Atlas>(const std::string& name)>;

  explicit UiSkin(AtlasLookup atlases) : atlases_(std::move(atlases)) {}

  // A frame of an atlas; an unknown one shows the atlas's placeholder, so a
  // missing picture is seen on screen and logged rather than left blank.
  engine::Sprite Sprite(const std::string& atlas, std::string_view frame) const;
  engine::Sprite Ui(std::string_view frame) const { return Sprite("ui", frame); }

 private:
  AtlasLookup atlases_;
};

}  // namespace App::scripts::UI
