#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Where a UI element sits on the canvas and how large it is once drawn:
// `rect` in canvas units (x, y = lower-left corner) with every parent's scale
// applied, and `scale` the product of those scales.
struct UiFrame {
  Rect rect;
  Vec2 scale{1.0f, 1.0f};
};

// The layout of a screen UI element inside its parent's rectangle (the
// canvas for a top element), in canvas units with y up:
//   anchorMin/anchorMax  fractions of the parent's rectangle the element's
//                        corners are tied to ((0,0) lower-left, (1,1) upper-right);
//   pivot                the element's own reference point, 0..1 of its size;
//   anchoredPosition     the pivot's offset from the anchors' reference point;
//   sizeDelta            size added to the anchors' span (the size itself
//                        when both anchors are equal).
// The object's transform scale (and rotation, for drawing only) applies
// about the pivot; its transform position is not used.
class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v) { anchorMin_ = v; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v) { anchorMax_ = v; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 v) { pivot_ = v; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
  // Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0.0f);

  // This element's frame given its parent's.
  UiFrame LayoutIn(const UiFrame& parent) const;
  // The frame the nearest ancestor with a RectTransform gives (the canvas
  // for none).
  static UiFrame ParentFrameOf(const GameObject& object);
  static UiFrame FrameOf(const GameObject& object);
  UiFrame frame() const;
  Rect canvasRect() const { return frame().rect; }

  // A canvas point relative to the pivot, in this element's own (unscaled) units.
  Vec2 CanvasToLocal(Vec2 canvas) const;
  // Moves the element so that its pivot lands on a canvas point.
  void SetCanvasPosition(Vec2 canvas);

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
