/*
 * Looks an atlas up by name through the function given at construction and takes one frame from
 * it; without that atlas, the caller gets an empty sprite.
 */
#include "game/ui/kit/UiSkin.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

namespace App::scripts::UI {

engine::Sprite UiSkin::Sprite(const std::string& atlas, std::string_view frame) const {
  std::shared_ptr<const engine::Atlas> found = atlases_ ? atlases_(atlas) : nullptr;
  if (found == nullptr) {
    engine::Log::Errorf("[UI] no atlas named \"{}\" for the picture \"{}\"", atlas, frame);
    return {};
  }
  return found->sprite(frame);
}

}  // namespace App::scripts::UI
