#pragma once
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "game/effects/EffectArt.h"

struct SDL_Texture;

namespace App::scripts::Effect {

// The packed effects' sheet as a texture of one renderer, with its frames.
// It draws nothing (texture() is null) once that renderer is gone.
class EffectSheet {
 public:
  // Null, with the reason logged, when the texture cannot be made.
  static std::shared_ptr<const EffectSheet> Upload(const PixelSheet& sheet, const engine::RenderDeviceRef& device);

  SDL_Texture* texture() const { return Texture_.get(); }
  const SheetFrame& Frame(EffectFrame frame) const { return Frames_[IndexOf(frame)]; }
  std::size_t FrameCount() const { return Frames_.size(); }
  bool IsOn(const engine::RenderDeviceRef& device) const {
    return Device_.alive() && Device_.renderer == device.renderer;
  }

 private:
  EffectSheet(engine::Texture texture, std::vector<SheetFrame> frames, const engine::RenderDeviceRef& device)
      : Texture_(std::move(texture)), Frames_(std::move(frames)), Device_(device) {}

  engine::Texture Texture_;
  std::vector<SheetFrame> Frames_;
  engine::RenderDeviceRef Device_;
};

}  // namespace App::scripts::Effect
