#pragma once
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// Shows one sprite at its object's position (the frame's pivot sits there),
// scaled by the object's scale and turned by its rotation. At scale 1 a frame
// of a 16-pixels-per-unit atlas is copied pixel for pixel into the view.
class SpriteRenderer : public WorldDrawable {
 public:
  // An empty sprite shows nothing. Its atlas is where setFrame looks.
  void setSprite(const Sprite& sprite);
  const Sprite& sprite() const { return sprite_; }
  // Another frame of the same atlas; the animation system calls this every
  // frame, so it only stores the index. Ignored when out of range.
  void setFrame(FrameId frame);
  // By name (a map lookup); false, showing the placeholder, if it is unknown.
  bool setFrame(std::string_view name);

  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }

  MaskInteraction maskInteraction() const { return mask_; }
  void setMaskInteraction(MaskInteraction mask) { mask_ = mask; }

  void Collect(const WorldView& view, DrawList& out) const override;

 private:
  Sprite sprite_;
  std::shared_ptr<const Atlas> atlas_;  // stays when an unknown name shows the placeholder
  bool flipX_ = false;
  bool flipY_ = false;
  MaskInteraction mask_ = MaskInteraction::None;
};

}  // namespace engine
