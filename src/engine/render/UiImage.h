#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/UiGraphic.h"

struct SDL_Rect;

namespace engine {

// A rectangle on the canvas showing a sprite stretched to fill it, a Picture
// the game paints, or (with neither) a plain colour.
class UiImage : public UiGraphic {
 public:
  void setSprite(const Sprite& sprite) { sprite_ = sprite; }
  const Sprite& sprite() const { return sprite_; }
  void setPicture(std::shared_ptr<const Picture> picture);
  const std::shared_ptr<const Picture>& picture() const { return picture_; }
  // Draws the sprite as a nine-slice, for frames and buttons of any size: its
  // outer `border` pixels are corners (kept) and edges (stretched along), its
  // middle stretched both ways. Each sprite pixel of the border covers
  // `artPixel` canvas units, rounded to a whole number of window pixels (at
  // least one), so pixel art stays crisp at every window size. 0 turns it off.
  void setSliced(int border, float artPixel);
  int sliceBorder() const { return sliceBorder_; }

  void Draw(UiDrawContext& context, const UiPlacement& placement) override;
  // A plain colour at full strength, not turned: what a fade to black is at its height.
  bool PaintsOpaquely(const UiPlacement& placement) const override;

 private:
  SDL_Texture* PictureTexture(const RenderDeviceRef& device);
  SDL_Texture* PrescaledSprite(const RenderDeviceRef& device, const SDL_Rect& dest);
  void DrawSliced(UiDrawContext& context, SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest,
                  Color color);

  Sprite sprite_;
  std::shared_ptr<const Picture> picture_;
  Texture pictureTexture_;
  std::uint64_t uploadedRevision_ = 0;
  // The software renderer blends a scaled sprite through SDL's slow general
  // path (some 50 instructions a pixel): the sprite is scaled once to the size
  // it is shown at and that picture copied, unscaled, from then on.
  Texture prescaled_;
  Sprite prescaledSprite_;
  int sliceBorder_ = 0;
  float sliceArtPixel_ = 1.0f;
};

}  // namespace engine
