#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderDevice.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class TextCache;

struct UiDrawContext {
  RenderDeviceRef device;
  FrameLayout layout;
  TextCache* texts = nullptr;
  SDL_Texture* white = nullptr;  // 1x1, for turned plain-colour rectangles
  // The software renderer's picture, which translucent fills blend into
  // directly (null with the hardware renderer).
  SDL_Surface* softwareTarget = nullptr;
};

// Where and how strongly one graphic is drawn this frame.
struct UiPlacement {
  UiFrame frame;
  float alpha = 1.0f;     // canvas groups above it
  float rotation = 0.0f;  // degrees, counter-clockwise, about the pivot
  Vec2 pivot{0.5f, 0.5f};
};

// Something drawn on a UI canvas (an image, a text). It fills its object's
// RectTransform (or its parent's rectangle without one). With raycastTarget
// it also catches pointers over that rectangle, even when fully transparent,
// and hands them to the nearest Button or PointerArea at or above it.
class UiGraphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }
  // Set by a Button to show its state (pressed, not interactable).
  void setStateTint(Color tint) { stateTint_ = tint; }
  Color stateTint() const { return stateTint_; }

  virtual void Draw(UiDrawContext& context, const UiPlacement& placement) = 0;
  // Whether drawing it at `placement` paints every pixel of its rectangle
  // fully opaque, hiding all that was drawn there before.
  virtual bool PaintsOpaquely(const UiPlacement& /*placement*/) const { return false; }

 protected:
  // Colour times state tint times the groups' alpha.
  Color EffectiveColor(float groupAlpha) const;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
