/*
 * Flattens the canvases' object trees into one list by a depth-first walk. Frame, alpha and
 * raycast blocking pass down by value, so what one branch changes never reaches its siblings.
 */
#include "engine/render/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/UiCanvas.h"

namespace engine {
namespace {

struct Inherited {
  UiFrame frame;
  float alpha = 1.0f;
  bool blocksRaycasts = true;
};

// Canvases are registered only while active, so below one activeSelf decides.
void Visit(const GameObject& object, Inherited state, std::vector<UiNode>& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  // An object without a RectTransform keeps its parent's frame and turns about the centre.
  Vec2 pivot{0.5f, 0.5f};
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    state.frame = rect->LayoutIn(state.frame);
    pivot = rect->pivot();
  }
  if (const auto* group = object.GetComponent<UiCanvasGroup>(); group != nullptr && group->enabled()) {
    // Applied before the object's own graphics are listed, so a group affects them as well as its
    // children. Alphas multiply: 0.5 inside 0.5 gives 0.25. Once a group stops raycasts, no group
    // below can allow them again.
    state.alpha *= group->alpha();
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
  }
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<UiGraphic*>(component.get());
    if (graphic == nullptr || graphic->isDestroyed() || !graphic->enabled()) continue;
    UiNode node;
    node.graphic = graphic;
    node.placement = {state.frame, state.alpha, object.transform().rotation(), pivot};
    node.takesPointers = state.blocksRaycasts && graphic->raycastTarget();
    out.push_back(node);
  }
  // Children follow the object's own graphics and are therefore drawn over them.
  for (const GameObject* child : object.children()) Visit(*child, state, out);
}

}  // namespace

void CollectUiNodes(std::vector<UiNode>& out) {
  out.clear();
  for (const UiCanvas* canvas : UiCanvas::InDrawingOrder()) {
    Visit(canvas->gameObject(), Inherited{RectTransform::ParentFrameOf(canvas->gameObject()), 1.0f, true}, out);
  }
}

}  // namespace engine
