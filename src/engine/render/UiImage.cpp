/*
 * Draws one UI image as a picture, an atlas sprite or a plain rectangle, in that order of
 * precedence. Draw computes the tinted colour and the window rectangle, then picks the path:
 * pictures are uploaded through PictureTexture, sprites are sliced, prescaled or copied directly,
 * and the rest is filled. The streaming and prescaled textures are kept between frames and rebuilt
 * only when their source, size or renderer no longer matches.
 */
#include "engine/render/UiImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Atlas.h"
#include "engine/render/SurfaceFill.h"

namespace engine {
namespace {

// Whole window pixels, rounding the edges so neighbours meet without gaps.
SDL_Rect WindowRect(const FrameLayout& layout, const Rect& canvas) {
  // For x = 10.4 and width 10.3 the edges round to 10 and 21, so the width is 11 and a neighbour
  // starting at 20.7 begins at 21. Rounding the width by itself would give 10 and leave column 20
  // uncovered.
  const Rect w = layout.CanvasRectToWindow(canvas);
  const int left = static_cast<int>(std::lround(w.x));
  const int top = static_cast<int>(std::lround(w.y));
  return {left, top, static_cast<int>(std::lround(w.x + w.w)) - left, static_cast<int>(std::lround(w.y + w.h)) - top};
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& dest, Color color,
          const UiPlacement& placement) {
  // Colour and alpha modulation are state of the texture and outlast the call, so they are set
  // before each copy; otherwise a shared atlas texture would carry the tint of the graphic drawn
  // before.
  SDL_SetTextureColorMod(texture, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, Color::ToByte(color.a));
  // Whole turns such as 360 or -720 count as unrotated and take the plain copy.
  if (std::fmod(placement.rotation, 360.0f) == 0.0f) {
    SDL_RenderCopy(renderer, texture, source, &dest);
    return;
  }
  // SDL turns clockwise about a point measured from the top-left corner.
  const SDL_Point pivot{static_cast<int>(std::lround(placement.pivot.x * static_cast<float>(dest.w))),
                        static_cast<int>(std::lround((1.0f - placement.pivot.y) * static_cast<float>(dest.h)))};
  SDL_RenderCopyEx(renderer, texture, source, &dest, -placement.rotation, &pivot, SDL_FLIP_NONE);
}

Color Modulated(Color pixel, Color tint) {
  return {pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, pixel.a * tint.a};
}

// A plain rectangle: opaque ones are a straight fill, translucent ones are
// blended into the software renderer's picture directly when it has one.
void FillRect(UiDrawContext& context, const SDL_Rect& dest, Color color) {
  if (color.a <= 0.0f) return;
  SDL_Renderer* renderer = context.device.renderer;
  // Tested on the byte SDL receives, so an alpha that converts to 255 skips blending.
  const bool opaque = Color::ToByte(color.a) == 255;
  if (!opaque && context.softwareTarget != nullptr) {
    // SDL may still hold queued draw commands. They must reach the surface before BlendFill writes
    // to it directly, or they would land on top of this fill. If BlendFill returns false, the SDL
    // fill below does the work.
    SDL_RenderFlush(renderer);
    if (BlendFill(*context.softwareTarget, {dest.x, dest.y, dest.w, dest.h}, context.layout.viewport(), color)) return;
  }
  SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                         Color::ToByte(color.a));
  SDL_RenderFillRect(renderer, &dest);
}

// One band of a nine-slice along an axis: the start corner, the stretched
// middle, the end corner, in source and in window pixels.
struct SliceBand {
  // Four edges bound three pieces: piece i runs from entry i to entry i + 1.
  int source[4];
  int dest[4];
};

SliceBand Band(int sourceStart, int sourceLength, int destStart, int destLength, int border, int corner) {
  // A target smaller than both corners shares it out between them.
  corner = std::min(corner, destLength / 2);
  // Source 0 to 16 with border 4, drawn at 10 with length 100 and corner 12, gives source edges 0,
  // 4, 12, 16 and window edges 10, 22, 98, 110. With length 20 the corner shrinks to 10 and the
  // middle vanishes.
  return {{sourceStart, sourceStart + border, sourceStart + sourceLength - border, sourceStart + sourceLength},
          {destStart, destStart + corner, destStart + destLength - corner, destStart + destLength}};
}

}  // namespace

void UiImage::setSliced(int border, float artPixel) {
  // A border of 0 or less turns slicing off, because Draw slices only when it is positive.
  sliceBorder_ = std::max(0, border);
  sliceArtPixel_ = artPixel;
}

void UiImage::DrawSliced(UiDrawContext& context, SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest,
                         Color color) {
  // At most half the shorter side, so opposite corners do not overlap in the source: a 10x16 frame
  // with border 8 uses 5.
  const int border = std::min(sliceBorder_, std::min(source.w, source.h) / 2);
  // A whole factor of at least 1 enlarges each corner pixel evenly and keeps corners from
  // vanishing at small UI scales.
  const int scale = std::max(1, static_cast<int>(std::lround(sliceArtPixel_ * context.layout.uiScale())));
  const SliceBand columns = Band(source.x, source.w, dest.x, dest.w, border, border * scale);
  const SliceBand rows = Band(source.y, source.h, dest.y, dest.h, border, border * scale);
  SDL_SetTextureColorMod(texture, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, Color::ToByte(color.a));
  const std::optional<Color> middle = sprite_.atlas->UniformColor(
      {columns.source[1], rows.source[1], columns.source[2] - columns.source[1], rows.source[2] - rows.source[1]});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect from{columns.source[column], rows.source[row], columns.source[column + 1] - columns.source[column],
                          rows.source[row + 1] - rows.source[row]};
      const SDL_Rect to{columns.dest[column], rows.dest[row], columns.dest[column + 1] - columns.dest[column],
                        rows.dest[row + 1] - rows.dest[row]};
      // Pieces without area are normal here, for example the middle when the corners use up the
      // whole target.
      if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
      // A flat middle is filled: far cheaper than stretching it in software.
      if (row == 1 && column == 1 && middle) {
        // The fill does not go through the texture, so its colour modulation does not apply and
        // the tint is multiplied in by hand.
        FillRect(context, to, Modulated(*middle, color));
        continue;
      }
      SDL_RenderCopy(context.device.renderer, texture, &from, &to);
    }
  }
}

void UiImage::setPicture(std::shared_ptr<const Picture> picture) {
  picture_ = std::move(picture);
  // Dropping the texture matters even when the new picture has the same size and revision, since
  // PictureTexture would otherwise keep showing the old pixels.
  pictureTexture_.reset();
  uploadedRevision_ = 0;
}

SDL_Texture* UiImage::PictureTexture(const RenderDeviceRef& device) {
  // An empty texture also covers a renderer that is gone: get() is then null, and a new one is
  // created on the device passed in.
  if (!pictureTexture_ || pictureTexture_.width() != picture_->width() ||
      pictureTexture_.height() != picture_->height()) {
    pictureTexture_ = Texture::Streaming(device, picture_->width(), picture_->height());
    // The new texture has no picture content yet; with 0 here, any other revision triggers the
    // upload below.
    uploadedRevision_ = 0;
  }
  if (pictureTexture_ && uploadedRevision_ != picture_->revision()) {
    // The null rectangle replaces the whole texture, and the pitch means rows of four-byte pixels
    // without padding.
    SDL_UpdateTexture(pictureTexture_.get(), nullptr, picture_->rowsFromTop(),
                      picture_->width() * static_cast<int>(sizeof(std::uint32_t)));
    uploadedRevision_ = picture_->revision();
  }
  return pictureTexture_.get();
}

SDL_Texture* UiImage::PrescaledSprite(const RenderDeviceRef& device, const SDL_Rect& dest) {
  // Colour and alpha are not part of this check because Copy applies them at draw time, so a fade
  // reuses the scaled texture. A changing size, by contrast, rescales the frame each time.
  if (!prescaled_ || !(prescaledSprite_ == sprite_) || prescaled_.width() != dest.w || prescaled_.height() != dest.h) {
    SDL_Surface* scaled = sprite_.atlas->ScaledFrame(sprite_.frame, dest.w, dest.h);
    prescaled_ = Texture::FromSurface(device, scaled);
    // The texture holds its own copy of the pixels, so the surface can be freed at once. A null
    // surface leaves prescaled_ empty, and the next draw tries again.
    if (scaled != nullptr) SDL_FreeSurface(scaled);
    prescaledSprite_ = sprite_;
  }
  return prescaled_.get();
}

bool UiImage::PaintsOpaquely(const UiPlacement& placement) const {
  // Pictures and sprites report false even if their pixels happen to be opaque, since their
  // contents are not examined here. A rotated rectangle reports false as well.
  return picture_ == nullptr && !sprite_ && EffectiveColor(placement.alpha).a >= 1.0f &&
         std::fmod(placement.rotation, 360.0f) == 0.0f;
}

void UiImage::Draw(UiDrawContext& context, const UiPlacement& placement) {
  const Color color = EffectiveColor(placement.alpha);
  if (color.a <= 0.0f) return;
  const SDL_Rect dest = WindowRect(context.layout, placement.frame.rect);
  if (dest.w <= 0 || dest.h <= 0) return;
  SDL_Renderer* renderer = context.device.renderer;
  if (picture_ != nullptr) {
    if (SDL_Texture* texture = PictureTexture(context.device)) {
      Copy(renderer, texture, nullptr, dest, color, placement);
    }
    // Returns even when no texture could be made, so a failed picture does not fall through to a
    // plain coloured rectangle.
    return;
  }
  if (const AtlasFrame* frame = sprite_.info()) {
    if (SDL_Texture* texture = sprite_.atlas->texture()) {
      const SDL_Rect source{frame->rect.x, frame->rect.y, frame->rect.w, frame->rect.h};
      const bool scaled = source.w != dest.w || source.h != dest.h;
      const bool turned = std::fmod(placement.rotation, 360.0f) != 0.0f;
      // Slicing is checked first, so sliced sprites never use the prescaled copy. That copy serves
      // unturned sprites whose size changes, in software rendering only, and holds just the one
      // frame, hence the null source rectangle.
      if (sliceBorder_ > 0) {
        DrawSliced(context, texture, source, dest, color);
      } else if (scaled && !turned && context.softwareTarget != nullptr) {
        if (SDL_Texture* picture = PrescaledSprite(context.device, dest))
          Copy(renderer, picture, nullptr, dest, color, placement);
      } else {
        Copy(renderer, texture, &source, dest, color, placement);
      }
    }
    return;
  }
  // SDL_RenderFillRect cannot rotate, so a turned rectangle is drawn by stretching the white
  // texture, whose colour modulation supplies the colour.
  if (std::fmod(placement.rotation, 360.0f) != 0.0f && context.white != nullptr) {
    Copy(renderer, context.white, nullptr, dest, color, placement);
    return;
  }
  FillRect(context, dest, color);
}

}  // namespace engine
