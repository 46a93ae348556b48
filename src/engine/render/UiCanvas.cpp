/*
 * Registers canvases while they are enabled and lists the roots among them for drawing. A canvas
 * with another one above it in the object tree is left out of InDrawingOrder.
 */
#include "engine/render/UiCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Registry.h"
#include "engine/render/UiSystem.h"

namespace engine {
namespace {

bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (up->GetComponent<UiCanvas>() != nullptr) return true;
  }
  return false;
}

}  // namespace

void UiCanvas::OnEnable() { Registry<UiCanvas>::Add(this); }
void UiCanvas::OnDisable() { Registry<UiCanvas>::Remove(this); }

float UiCanvas::scaleFactor() {
  const UiSystem* ui = UiSystem::Current();
  return ui != nullptr ? ui->layout().uiScale() : 1.0f;
}

std::vector<UiCanvas*> UiCanvas::InDrawingOrder() {
  std::vector<UiCanvas*> roots;
  for (UiCanvas* canvas : Registry<UiCanvas>::Enabled()) {
    if (!HasCanvasAbove(canvas->gameObject())) roots.push_back(canvas);
  }
  // The sort is stable, so equal orders keep the registry's sequence: orders 1, 0, 0 come out as
  // second, third, first.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return roots;
}

}  // namespace engine
