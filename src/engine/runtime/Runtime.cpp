#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Runtime> Runtime::Create(const RuntimeOptions& options, std::string* error) {
  std::unique_ptr<Runtime> runtime(new Runtime(options, error));
  if (!runtime->sdl_.ok() || runtime->window_ == nullptr) return nullptr;
  return runtime;
}

Runtime::Runtime(const RuntimeOptions& options, std::string* error)
    : headless_(options.window.headless), sdl_(options.window.headless, error) {
  if (!sdl_.ok()) return;
  if (options.onSdlStarted) options.onSdlStarted();
  if (!options.controllerMappings.empty()) Input::PrepareControllerMappings(options.controllerMappings);
  window_ = Window::Create(options.window, error);
  if (window_ == nullptr) return;
  window_->SetPauseCallback([this](bool paused) { SetPaused(paused); });
  renderer_ = std::make_unique<Renderer>(*window_);
  drawing_ = std::make_unique<RenderParticipant>(*window_, *renderer_, DrawSchedule::WhenAsked);
  drawingScope_ = std::make_unique<ServiceScope<RenderParticipant>>(*drawing_);

  // The sound card and the pads wait for the first frame (StartDeferredDevices).
  audio_ = std::make_unique<AudioSystem>(AudioOutput::Silent);
  prefs_ = options.prefsFile.empty() ? PreferencesStore::InMemory() : PreferencesStore::Open(options.prefsFile);
  prefsScope_ = std::make_unique<ServiceScope<PreferencesStore>>(*prefs_);
  if (options.seed) core_.random().Seed(*options.seed);

  // BeforeUpdate order: who owns the step's input is settled, sound catches
  // up, the UI takes this frame's pointer presses, physics steps and reports
  // triggers. Input comes last so that its EndOfFrame clears the latches
  // after everything else had its look. The step's saves are written once it
  // is over, its scene load included.
  core_.AddParticipant(inputOwner_);
  core_.AddParticipant(*audio_);
  core_.AddParticipant(*drawing_);
  core_.AddParticipant(physics_);
  core_.AddParticipant(input_);
  core_.AddParticipant(prefsFlusher_);
}

Runtime::~Runtime() { Finish(); }

void Runtime::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) RequestQuit();
    if (!window_->HandleEvent(event)) input_.HandleEvent(event);
  }
  if (signals_.received()) RequestQuit();
}

FrameResult Runtime::RunFrame(const StepGate& mayStep) {
  // The previous frame is on screen by now: what could wait for it starts,
  // then a window sleeps away the rest of that frame's 1/60 s.
  if (!devicesStarted_ && core_.clock().frameCount() > 0) StartDeferredDevices();
  if (!headless_) timer_.WaitForNextFrame();
  const double measured = timer_.Lap();
  FrameResult result = RunFrameOf(headless_ ? FrameClock::kStep : measured, mayStep);
  result.workMs = timer_.ElapsedMs();
  return result;
}

FrameResult Runtime::RunFrameOf(double realSeconds, const StepGate& mayStep) {
  PumpEvents();
  FrameResult result;
  const int due = steps_.Advance(realSeconds);
  while (RunsNextStep(result.steps, due, mayStep)) {
    core_.StepFrame(FrameClock::kStep);
    ++result.steps;
  }
  DrawIfWanted(result);
  return result;
}

void Runtime::StartDeferredDevices() {
  devicesStarted_ = true;
  if (!headless_) audio_->OpenDevice();
  sdl_.StartGameControllers();
}

bool Runtime::RunsNextStep(int stepsRun, int stepsDue, const StepGate& mayStep) const {
  if (stepsRun == stepsDue || quitRequested()) return false;
  // A capture shows the step that asked for it, not a later one.
  if (stepsRun > 0 && drawing_->captureRequested()) return false;
  return !mayStep || mayStep();
}

void Runtime::DrawIfWanted(FrameResult& result) {
  // Nobody sees a headless frame unless it is captured: drawing the others
  // would only cost time.
  if (headless_ && !drawing_->captureRequested()) return;
  drawing_->Draw();
  result.drawn = true;
}

void Runtime::SetPaused(bool paused) {
  paused_ = paused;
  core_.scene().BroadcastApplicationPause(paused);
  if (paused) prefs_->Flush();
}

void Runtime::Finish() {
  if (finished_ || prefs_ == nullptr) return;
  finished_ = true;
  if (!paused_) core_.scene().BroadcastApplicationPause(true);
  if (prefs_->Flush()) Log::Info("[App] progress saved");
}

void Runtime::CaptureAfterDrawing(const std::filesystem::path& file, std::function<void(bool)> done) {
  drawing_->RequestCapture(file.string(), [file, done = std::move(done)](bool written) {
    if (written) Log::Infof("[Capture] wrote {}", file.string());
    if (done) done(written);
  });
}

}  // namespace engine
