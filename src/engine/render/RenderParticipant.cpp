#include "engine/render/RenderParticipant.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr std::chrono::steady_clock::duration kTextWarmupBudget = std::chrono::microseconds(1000);

}  // namespace

RenderParticipant::RenderParticipant(Window& window, Renderer& renderer, DrawSchedule schedule)
    : window_(window), renderer_(renderer), schedule_(schedule) {}

void RenderParticipant::RequestCapture(std::string path, CaptureDone done) {
  captures_.push_back({std::move(path), std::move(done)});
}

void RenderParticipant::BeforeUpdate() {
  renderer_.ui().SetLayout(window_.layout());
  if (const Input* input = Service<Input>::Find()) {
    renderer_.ui().ProcessPointers(input->pointers());
    renderer_.ui().ProcessNavigation(*input);
  }
}

void RenderParticipant::AfterLateUpdate() {
  if (schedule_ == DrawSchedule::EveryStep) Draw();
}

void RenderParticipant::Draw() {
  renderer_.DrawFrame();
  // Handlers may request further captures; those wait for the next frame.
  std::vector<CaptureRequest> due;
  due.swap(captures_);
  for (CaptureRequest& request : due) {
    const bool written = window_.Capture(request.path);
    if (request.done) request.done(written);
  }
  window_.Present();
  // With the frame on screen, a little of the time left before the next one
  // goes to rasterising the glyphs windows will need; not after the very
  // first, which is about getting the game on screen.
  if (presented_++ > 0) renderer_.RunTextWarmups(kTextWarmupBudget);
}

}  // namespace engine
