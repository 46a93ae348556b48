/*
 * Climbs from an object through its parents to the first enabled overlay, passing over disabled
 * ones; a null object gives null.
 */
#include "engine/render/UiOverlay.h"

#include "engine/core/GameObject.h"

namespace engine {

const UiOverlay* UiOverlay::Of(const GameObject* object) {
  for (; object != nullptr; object = object->parent()) {
    if (const auto* overlay = object->GetComponent<UiOverlay>(); overlay != nullptr && overlay->enabled()) {
      return overlay;
    }
  }
  return nullptr;
}

}  // namespace engine
