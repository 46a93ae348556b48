#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The root of a tree of screen UI: the 1920x1080 reference canvas. Every
// enabled canvas is drawn over the world, lower sortingOrder first (then in
// the order they were enabled); within one, parents before children and
// siblings in order, so later elements are on top and get pointers first.
// The canvas object itself needs no RectTransform: it is the whole canvas.
class UiCanvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // Window pixels per canvas unit in the running UI (1 without one).
  static float scaleFactor();
  // Enabled root canvases in drawing order.
  static std::vector<UiCanvas*> InDrawingOrder();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
};

// Fades or shuts off a whole subtree of UI: `alpha` multiplies every
// graphic's opacity below it, and with blocksRaycasts false none of them
// takes pointers.
class UiCanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1.0f;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
