/*
 * Describes the text to the cache as a request, then copies the returned image unscaled to its
 * aligned place in the window. Colour stays out of the request and is applied at the copy.
 */
#include "engine/render/UiText.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

TextRequest UiText::RequestFor(const UiFrame& frame, float uiScale) const {
  TextRequest request;
  request.text = text_;
  request.style = fontStyle_;
  request.size = fontSize_;
  request.scale = uiScale * frame.scale.y;
  // In window pixels: a frame 300 wide at uiScale 1.5 wraps at 450. The minimum of 1 keeps a very
  // narrow frame from giving 0, which stands for no wrapping.
  request.wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::lround(frame.rect.w * uiScale))) : 0;
  request.align = horizontal_;
  request.lineSpacing = lineSpacing_;
  request.richText = richText_;
  return request;
}

void UiText::Draw(UiDrawContext& context, const UiPlacement& placement) {
  if (text_.empty() || context.texts == nullptr) return;
  const Color color = EffectiveColor(placement.alpha);
  if (color.a <= 0.0f) return;
  const TextImage* image = context.texts->Get(RequestFor(placement.frame, context.layout.uiScale()));
  if (image == nullptr || !image->texture) return;
  const Rect box = context.layout.CanvasRectToWindow(placement.frame.rect);
  // The spare room is negative when the image is larger than the box, so a centred text spills out
  // on both sides.
  const SDL_Rect dest{
      static_cast<int>(std::lround(box.x + (box.w - static_cast<float>(image->width)) * AlignmentFactor(horizontal_))),
      static_cast<int>(std::lround(box.y + (box.h - static_cast<float>(image->height)) * AlignmentFactor(vertical_))),
      image->width, image->height};
  SDL_Texture* texture = image->texture.get();
  // These settings stay on the cached texture, so they are set before every copy.
  SDL_SetTextureColorMod(texture, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, Color::ToByte(color.a));
  SDL_RenderCopy(context.device.renderer, texture, nullptr, &dest);
}

}  // namespace engine
