#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

// Draws the enabled world drawables, as seen by a camera, into the 320x180
// view texture. Sprites are copied unscaled into this small target, which is
// cheap even for the software renderer; the whole view is scaled up once.
class WorldRenderer {
 public:
  explicit WorldRenderer(const RenderDeviceRef& device);

  // Without a camera the view is black and centred on the world origin.
  void Draw(const Camera* camera, const SortingLayers& layers);
  SDL_Texture* target() const { return target_.get(); }
  // The items drawn in the last frame, back to front.
  const DrawList& lastFrame() const { return list_; }
  // Nothing was drawn in the last frame: the view is its background colour
  // alone, which the window can fill rather than scale up.
  bool lastFrameEmpty() const;
  Color background() const { return background_; }

 private:
  RenderDeviceRef device_;
  Texture target_;
  DrawList list_;
  Color background_ = Color::Black();
};

}  // namespace engine
