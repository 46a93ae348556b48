#include "engine/render/InputOwner.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiOverlay.h"

namespace engine {
namespace {

// A reader inside a window acts only while that window is the owner; the flow
// and the fixed controls act when no window is, or when the owner leaves them `what`.
bool Owns(const UiOverlay* owner, const GameObject* reader, UiOverlay::Leaves what) {
  if (const UiOverlay* mine = UiOverlay::Of(reader)) return mine == owner;
  return owner == nullptr || owner->leaves() == what || owner->leaves() == UiOverlay::Leaves::KeysAndPointer;
}

}  // namespace

// The frontmost overlay: canvases front to back, and within one the later in the hierarchy.
void InputOwner::Take() {
  owner_ = {};
  const std::vector<UiCanvas*> canvases = UiCanvas::InDrawingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<UiOverlay*> overlays = (*canvas)->gameObject().GetComponentsInChildren<UiOverlay>();
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
      if (!(*overlay)->enabled()) continue;
      owner_ = (*overlay)->weakRef(*overlay);
      return;
    }
  }
}

bool InputOwner::OwnsKeys(const GameObject* reader) const {
  return Owns(owner(), reader, UiOverlay::Leaves::KeysAndPointer);
}

bool InputOwner::OwnsPointer(const GameObject* reader) const {
  return Owns(owner(), reader, UiOverlay::Leaves::Pointer);
}

bool InputOwner::KeysBelongTo(const GameObject* reader) {
  const InputOwner* owner = Service<InputOwner>::Find();
  return owner == nullptr || owner->OwnsKeys(reader);
}

bool InputOwner::PointerBelongsTo(const GameObject* reader) {
  const InputOwner* owner = Service<InputOwner>::Find();
  return owner == nullptr || owner->OwnsPointer(reader);
}

}  // namespace engine
