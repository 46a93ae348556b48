/*
 * Routes pointer presses and releases to the buttons and areas beneath them, and draws the
 * collected graphics with the navigation highlight on top. A press is remembered by pointer id, so
 * the release reaches what was pressed wherever the pointer is by then. Collect finds where
 * drawing can start and Draw begins there. Raycasts refill the same node list, so Collect has to
 * run after pointer handling and before Draw, or the start index could belong to another list.
 */
#include "engine/render/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/PointerArea.h"
#include "engine/render/RenderMetrics.h"

namespace engine {

UiSystem::UiSystem() = default;

UiGraphic* UiSystem::Raycast(Vec2 canvas) {
  CollectUiNodes(nodes_);
  // Walked backwards because later nodes are drawn on top and so get the pointer first.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (it->takesPointers && it->placement.frame.rect.Contains(canvas)) return it->graphic;
  }
  return nullptr;
}

// The nearest object at or above the hit graphic with an enabled button or
// pointer area takes the pointer; a graphic with none above it just blocks,
// and so does one the step's owner does not let act.
UiSystem::Target UiSystem::TargetAt(Vec2 window) {
  if (!layout_.ViewportContains(window)) return {};
  const UiGraphic* hit = Raycast(layout_.WindowToCanvas(window));
  if (hit == nullptr) return {};
  for (const GameObject* object = &hit->gameObject(); object != nullptr; object = object->parent()) {
    Target target;
    if (auto* button = object->GetComponent<Button>(); button != nullptr && button->enabled()) target.button = button;
    if (auto* area = object->GetComponent<PointerArea>(); area != nullptr && area->enabled()) target.area = area;
    if (target.button != nullptr || target.area != nullptr) {
      return InputOwner::PointerBelongsTo(object) ? target : Target{};
    }
  }
  return {};
}

PointerEvent UiSystem::EventFor(const PointerState& pointer) const {
  return {pointer.id, layout_.WindowToCanvas(pointer.position), pointer.position};
}

void UiSystem::ProcessPointers(std::span<const PointerState> pointers) {
  for (const PointerState& pointer : pointers) {
    // A tap that begins and ends within one step has both flags set; the press goes first so that
    // the release finds it recorded.
    if (pointer.pressed) PointerDown(pointer);
    if (pointer.released) PointerUp(pointer);
  }
}

void UiSystem::PointerDown(const PointerState& pointer) {
  // Keeps at most one press per pointer id, so the search in PointerUp can stop at its first
  // match.
  std::erase_if(presses_, [&](const Press& p) { return p.pointerId == pointer.id; });
  const Target target = TargetAt(pointer.position);
  if (target.button == nullptr && target.area == nullptr) return;
  Press press;
  press.pointerId = pointer.id;
  if (target.button != nullptr) {
    press.button = target.button->weakRef(target.button);
    target.button->SetPressed(true);
  }
  if (target.area != nullptr) press.area = target.area->weakRef(target.area);
  presses_.push_back(press);
  if (target.area != nullptr) target.area->PointerDown(EventFor(pointer));
}

void UiSystem::PointerUp(const PointerState& pointer) {
  const auto it =
      std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointer.id; });
  if (it == presses_.end()) return;
  // Copied because erasing invalidates the iterator, and removed before any handler runs.
  const Press press = *it;
  presses_.erase(it);
  if (PointerArea* area = press.area.get(); area != nullptr && area->isActiveAndEnabled()) {
    area->PointerUp(EventFor(pointer));
  }
  // Looked up only after the area's handlers have run, since they may have destroyed the button.
  Button* button = press.button.get();
  if (button == nullptr) return;
  button->SetPressed(false);
  // The button clicks only if the release is over it too; sliding off before letting go cancels
  // the click, though the pressed look is cleared either way.
  if (TargetAt(pointer.position).button == button) button->Click();
}

void UiSystem::Collect() {
  CollectUiNodes(nodes_);
  firstShown_.reset();
  constexpr Rect kCanvas{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
  // Searches from the topmost node down for one that covers the canvas opaquely, as nothing before
  // it can be seen. With five nodes and such a cover at index 3, only 3 and 4 are drawn. The test
  // comes before the decrement, so an empty list never wraps the unsigned index.
  for (std::size_t index = nodes_.size(); index-- > 0;) {
    const UiNode& node = nodes_[index];
    const Rect& rect = node.placement.frame.rect;
    const bool whole =
        rect.x <= kCanvas.x && rect.y <= kCanvas.y && rect.x + rect.w >= kCanvas.w && rect.y + rect.h >= kCanvas.h;
    if (whole && node.graphic->PaintsOpaquely(node.placement)) {
      firstShown_ = index;
      break;
    }
  }
}

void UiSystem::Draw(UiDrawContext& context) {
  for (std::size_t index = firstShown_.value_or(0); index < nodes_.size(); ++index) {
    const UiNode& node = nodes_[index];
    // A graphic may have been destroyed since the list was collected.
    if (!node.graphic->isDestroyed()) node.graphic->Draw(context, node.placement);
  }
  navigation_.Draw(context);
}

}  // namespace engine
