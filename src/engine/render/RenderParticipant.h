#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"

namespace engine {

class Renderer;
class Window;

// Puts the window on the frame loop: before Update it hands the running
// Input's pointers to the UI; after LateUpdate it draws the world and the
// UI, writes requested captures of that very frame, and presents.
class RenderParticipant : public FrameParticipant {
 public:
  using CaptureDone = std::function<void(bool written)>;

  RenderParticipant(Window& window, Renderer& renderer);

  // Captures the frame being drawn at the end of this frame to a PNG.
  void RequestCapture(std::string path, CaptureDone done = {});

  void BeforeUpdate() override;
  void AfterLateUpdate() override;

 private:
  struct CaptureRequest {
    std::string path;
    CaptureDone done;
  };

  Window& window_;
  Renderer& renderer_;
  std::vector<CaptureRequest> captures_;
};

}  // namespace engine
