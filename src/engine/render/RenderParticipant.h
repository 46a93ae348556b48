#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"

namespace engine {

class Renderer;
class Window;

// Who decides when a frame is drawn.
enum class DrawSchedule {
  // After the LateUpdate of every step (tests and tools that step a bare
  // CoreRuntime and look at every frame).
  EveryStep,
  // Only when the owner calls Draw: the runtime draws once per displayed
  // frame however many steps it ran, and headless only for captures.
  WhenAsked,
};

// Puts the window on the frame loop: before Update it hands the running
// Input's pointers to the UI; drawing the world and the UI, writing requested
// captures of that very frame and presenting happen in Draw.
class RenderParticipant : public FrameParticipant {
 public:
  using CaptureDone = std::function<void(bool written)>;

  RenderParticipant(Window& window, Renderer& renderer, DrawSchedule schedule = DrawSchedule::EveryStep);

  // Captures the frame drawn next to a PNG.
  void RequestCapture(std::string path, CaptureDone done = {});
  bool captureRequested() const { return !captures_.empty(); }

  // Draws the frame, writes the requested captures and presents it.
  void Draw();

  void BeforeUpdate() override;
  void AfterLateUpdate() override;

 private:
  struct CaptureRequest {
    std::string path;
    CaptureDone done;
  };

  Window& window_;
  Renderer& renderer_;
  DrawSchedule schedule_;
  std::vector<CaptureRequest> captures_;
  int presented_ = 0;
};

}  // namespace engine
