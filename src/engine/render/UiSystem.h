#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/WeakRef.h"
#include "engine/input/PointerState.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/PointerEvent.h"
#include "engine/render/UiNavigation.h"
#include "engine/render/UiTree.h"

namespace engine {

class Button;
class PointerArea;

// The running screen UI: hands pointers to the topmost element under them
// and draws the canvases. It knows the current window layout to convert
// window pixels to canvas units.
class UiSystem {
 public:
  UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem* Current() { return Service<UiSystem>::Find(); }

  void SetLayout(const FrameLayout& layout) { layout_ = layout; }
  const FrameLayout& layout() const { return layout_; }

  // Once per frame, before the game's Update, with the input layer's pointers
  // (window pixels): presses and releases of this frame reach the elements
  // under them. Handlers run inside this call.
  void ProcessPointers(std::span<const PointerState> pointers);
  // The topmost graphic taking pointers at a canvas point, or null.
  UiGraphic* Raycast(Vec2 canvas);
  // Once per frame after the pointers: the pad's and keys' moves and presses
  // over the topmost window, of those the step's owner lets act, that can be
  // worked without a pointer.
  void ProcessNavigation(const Input& input) { navigation_.Process(navigation_.Read(input)); }
  UiNavigation& navigation() { return navigation_; }
  // Once a frame before drawing: gathers what the canvases show. A graphic
  // that paints the whole canvas opaquely (a fade at full black) hides the
  // world view and every graphic before it; those are then not drawn.
  void Collect();
  bool CoversTheView() const { return firstShown_.has_value(); }
  // Draws what Collect gathered, from the topmost whole-canvas cover up.
  void Draw(UiDrawContext& context);

 private:
  struct Press {
    int pointerId = 0;
    WeakRef<Button> button;
    WeakRef<PointerArea> area;
  };
  struct Target {
    Button* button = nullptr;
    PointerArea* area = nullptr;
  };

  Target TargetAt(Vec2 window);
  void PointerDown(const PointerState& pointer);
  void PointerUp(const PointerState& pointer);
  PointerEvent EventFor(const PointerState& pointer) const;

  FrameLayout layout_ = FrameLayout::ForOutput(1920, 1080);
  std::vector<UiNode> nodes_;
  std::optional<std::size_t> firstShown_;
  std::vector<Press> presses_;
  UiNavigation navigation_;
  ServiceScope<UiSystem> scope_{*this};
};

}  // namespace engine
