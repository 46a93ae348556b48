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

  SDL_Texture* texture() const { return _Texture.get(); }
  const SheetFrame& Frame(EffectFrame frame) const { return _Frames[IndexOf(frame)]; }
  std::size_t FrameCount() const { return _Frames.size(); }
  bool IsOn(const engine::RenderDeviceRef& device) const {
    return _Device.alive() && _Device.renderer == device.renderer;
  }

 private:
  EffectSheet(engine::Texture texture, std::vector<SheetFrame> frames, const engine::RenderDeviceRef& device)
      : _Texture(std::move(texture)), _Frames(std::move(frames)), _Device(device) {}

  engine::Texture _Texture;
  std::vector<SheetFrame> _Frames;
  engine::RenderDeviceRef _Device;
};

}  // namespace App::scripts::Effect
