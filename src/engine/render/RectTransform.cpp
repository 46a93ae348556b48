/*
 * Resolves UI elements to rectangles in canvas units. frame() takes the frame of the nearest
 * ancestor that has a RectTransform, which is resolved the same way until the canvas ends the
 * recursion, and LayoutIn then applies one level. Nothing is cached, so a query walks the whole
 * chain and reflects changes at once.
 */
#include "engine/render/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderMetrics.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero scale yields 0 instead of an infinity or NaN that would spread to the children.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

UiFrame CanvasFrame() { return {{0.0f, 0.0f, kCanvasWidth, kCanvasHeight}, {1.0f, 1.0f}}; }

}  // namespace

void RectTransform::Stretch(float inset) {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  anchoredPosition_ = {};
  // The anchors span the whole parent, so an inset of 10 in a width of 200 leaves 180, with 10 on
  // each side for a centred pivot.
  sizeDelta_ = {-2.0f * inset, -2.0f * inset};
}

UiFrame RectTransform::LayoutIn(const UiFrame& parent) const {
  // Work in the parent's own units, then map through its scale.
  const Vec2 parentSize{SafeDiv(parent.rect.w, parent.scale.x), SafeDiv(parent.rect.h, parent.scale.y)};
  const Vec2 anchorLow = Mul(anchorMin_, parentSize);
  const Vec2 anchorSpan = Mul(anchorMax_ - anchorMin_, parentSize);
  const Vec2 size = anchorSpan + sizeDelta_;
  // The pivot also picks the reference point within the anchor span. In a parent 200 wide, centred
  // anchors and pivot put it at 100.
  const Vec2 pivotAt = anchorLow + Mul(anchorSpan, pivot_) + anchoredPosition_;
  const Vec2 own = transform().localScale();
  // A negative scale mirrors the drawing; the layout needs sizes that stay positive.
  const Vec2 scale{std::fabs(own.x), std::fabs(own.y)};
  const Vec2 drawnSize = Mul(size, scale);
  // Subtracting the drawn size makes scaling grow about the pivot: with the pivot at 100, a width
  // of 100 starts at 50, and at scale 2 it starts at 0.
  const Vec2 low = pivotAt - Mul(pivot_, drawnSize);

  UiFrame frame;
  frame.rect = {parent.rect.x + low.x * parent.scale.x, parent.rect.y + low.y * parent.scale.y,
                drawnSize.x * parent.scale.x, drawnSize.y * parent.scale.y};
  frame.scale = Mul(parent.scale, scale);
  return frame;
}

UiFrame RectTransform::ParentFrameOf(const GameObject& object) {
  // The search starts above the object itself. Ancestors without a RectTransform are passed over,
  // and their scale is not counted.
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
    if (const auto* rect = up->GetComponent<RectTransform>()) return rect->frame();
  }
  return CanvasFrame();
}

UiFrame RectTransform::FrameOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  return rect != nullptr ? rect->frame() : ParentFrameOf(object);
}

UiFrame RectTransform::frame() const { return LayoutIn(ParentFrameOf(gameObject())); }

Vec2 RectTransform::CanvasToLocal(Vec2 canvas) const {
  const UiFrame f = frame();
  // The rectangle is already scaled, so the pivot is a fraction of the drawn size; the division
  // then returns to unscaled units.
  const Vec2 pivotAt{f.rect.x + pivot_.x * f.rect.w, f.rect.y + pivot_.y * f.rect.h};
  return {SafeDiv(canvas.x - pivotAt.x, f.scale.x), SafeDiv(canvas.y - pivotAt.y, f.scale.y)};
}

void RectTransform::SetCanvasPosition(Vec2 canvas) {
  const UiFrame parent = ParentFrameOf(gameObject());
  const Vec2 parentSize{SafeDiv(parent.rect.w, parent.scale.x), SafeDiv(parent.rect.h, parent.scale.y)};
  // Inverts the pivot step of LayoutIn, so both must change together. The element's own size and
  // scale do not matter here. Centred anchors on the 1920 wide canvas give 960, so a target x of
  // 1000 stores 40.
  const Vec2 reference = Mul(anchorMin_, parentSize) + Mul(Mul(anchorMax_ - anchorMin_, parentSize), pivot_);
  const Vec2 local{SafeDiv(canvas.x - parent.rect.x, parent.scale.x),
                   SafeDiv(canvas.y - parent.rect.y, parent.scale.y)};
  anchoredPosition_ = local - reference;
}

}  // namespace engine
