#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/UiGraphic.h"

namespace engine {

// A rectangle on the canvas showing a sprite stretched to fill it, a Picture
// the game paints, or (with neither) a plain colour.
class UiImage : public UiGraphic {
 public:
  void setSprite(const Sprite& sprite) { sprite_ = sprite; }
  const Sprite& sprite() const { return sprite_; }
  void setPicture(std::shared_ptr<const Picture> picture);
  const std::shared_ptr<const Picture>& picture() const { return picture_; }

  void Draw(UiDrawContext& context, const UiPlacement& placement) override;

 private:
  SDL_Texture* PictureTexture(const RenderDeviceRef& device);

  Sprite sprite_;
  std::shared_ptr<const Picture> picture_;
  Texture pictureTexture_;
  std::uint64_t uploadedRevision_ = 0;
};

}  // namespace engine
