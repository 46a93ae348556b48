#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

// Last participant of every frame's drawing: takes the requested captures of
// the finished picture, then shows it.
class Runtime::Presenter final : public FrameParticipant {
 public:
  explicit Presenter(Runtime& runtime) : runtime_(runtime) {}
  void AfterLateUpdate() override { runtime_.PresentFrame(); }

 private:
  Runtime& runtime_;
};

std::unique_ptr<Runtime> Runtime::Create(const RuntimeOptions& options, std::string* error) {
  std::unique_ptr<Runtime> runtime(new Runtime(options, error));
  if (!runtime->sdl_.ok() || runtime->window_ == nullptr) return nullptr;
  return runtime;
}

Runtime::Runtime(const RuntimeOptions& options, std::string* error)
    : headless_(options.window.headless), sdl_(options.window.headless, error) {
  if (!sdl_.ok()) return;
  if (!options.controllerMappings.empty()) Input::PrepareControllerMappings(options.controllerMappings);
  window_ = Window::Create(options.window, error);
  if (window_ == nullptr) return;
  window_->SetPauseCallback([this](bool paused) { core_.scene().BroadcastApplicationPause(paused); });

  audio_ = std::make_unique<AudioSystem>(headless_ ? AudioOutput::Silent : AudioOutput::Device);
  prefs_ = options.prefsFile.empty() ? PreferencesStore::InMemory() : PreferencesStore::Open(options.prefsFile);
  prefsScope_ = std::make_unique<ServiceScope<PreferencesStore>>(*prefs_);
  if (options.seed) core_.random().Seed(*options.seed);

  presenter_ = std::make_unique<Presenter>(*this);
  core_.AddParticipant(*audio_);
  core_.AddParticipant(physics_);
  core_.AddParticipant(input_);
  core_.AddParticipant(*presenter_);
}

Runtime::~Runtime() = default;

void Runtime::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) quit_ = true;
    window_->HandleEvent(event);
    input_.HandleEvent(event);
  }
}

double Runtime::RunFrame() {
  const double elapsed = timer_.Lap();
  PumpEvents();
  core_.StepFrame(headless_ ? FrameClock::kHeadlessStep : elapsed);
  const double workMs = timer_.ElapsedMs();
  if (!headless_) timer_.WaitForNextFrame();
  return workMs;
}

void Runtime::CaptureAfterDrawing(std::filesystem::path file, std::function<void(bool)> done) {
  captures_.push_back({std::move(file), std::move(done)});
}

void Runtime::PresentFrame() {
  for (PendingCapture& capture : captures_) {
    const bool written = window_->Capture(capture.file.string());
    if (written) Log::Infof("[Capture] wrote {}", capture.file.string());
    if (capture.done) capture.done(written);
  }
  captures_.clear();
  window_->Present();
}

}  // namespace engine
