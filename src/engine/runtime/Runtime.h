#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/CoreRuntime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesFlusher.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/FrameTimer.h"
#include "engine/runtime/QuitSignals.h"
#include "engine/runtime/SdlContext.h"
#include "engine/runtime/StepAccumulator.h"

namespace engine {

struct RuntimeOptions {
  WindowOptions window;
  std::filesystem::path prefsFile;
  std::filesystem::path controllerMappings;
  std::optional<std::uint32_t> seed;
  // Called once SDL has started, before the window opens: work that may run
  // on a thread of its own beside the window's start goes here. (While SDL
  // starts it may fork a helper, which a second thread could leave hung.)
  std::function<void()> onSdlStarted;
};

// What one displayed frame did.
struct FrameResult {
  int steps = 0;  // game steps run
  bool drawn = false;
  double workMs = 0.0;  // the steps and the drawing, without the wait for the next frame
};

// The whole engine for one run of the program: SDL, the window, input,
// physics, sound, the preferences store and the object world, each installed
// as the running service. The game always advances in fixed 1/60 s steps: a
// window runs as many steps as real time calls for (none to a few per
// displayed frame) and draws once per displayed frame; a headless run takes one
// step per frame as fast as it can and draws only the frames it captures. So a
// script plays the same in both.
class Runtime {
 public:
  // Asked before each step; false ends the frame's steps (a frame budget spent).
  using StepGate = std::function<bool()>;
  // A window catches up at most 1/3 s of real time in one frame.
  static constexpr int kMaxStepsPerFrame = 20;

  // Null, with the reason in *error, when SDL or the window cannot start.
  static std::unique_ptr<Runtime> Create(const RuntimeOptions& options, std::string* error);
  // Finishes the run if Finish was not called.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // One displayed frame: a window first waits until 1/60 s has passed since
  // the last one; then the real time since the last one (headless: one
  // step's worth) is run with RunFrameOf. Returns once the frame is presented.
  FrameResult RunFrame(const StepGate& mayStep = {});
  // One displayed frame that took realSeconds: polls events into the input
  // latches, runs the steps due (each step's EndOfFrame clears the latches,
  // so a press is seen by exactly one step, a later one when no step was due)
  // and draws. A step that asks for a capture is the last of its frame.
  FrameResult RunFrameOf(double realSeconds, const StepGate& mayStep = {});

  // The window was closed, a signal came or a scene asked to quit: the loop
  // should end and call Finish.
  void RequestQuit() { core_.RequestQuit(); }
  bool quitRequested() const { return core_.quitRequested(); }
  // Ends the run as a player leaving does: unless the game is already paused,
  // the scene hears OnApplicationPause(true) (play time is stored), then the
  // preferences store is flushed. Only the first call does anything; what
  // still could not be written then is prefs().HasUnsavedChanges().
  void Finish();
  bool headless() const { return headless_; }

  // Writes the picture of the frame being drawn once it is complete (after the
  // UI, before it is presented). `done` learns whether it was written.
  void CaptureAfterDrawing(const std::filesystem::path& file, std::function<void(bool written)> done = {});

  CoreRuntime& core() { return core_; }
  Window& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }
  Input& input() { return input_; }
  PhysicsWorld& physics() { return physics_; }
  AudioSystem& audio() { return *audio_; }
  PreferencesStore& prefs() { return *prefs_; }

 private:
  explicit Runtime(const RuntimeOptions& options, std::string* error);
  void PumpEvents();
  bool RunsNextStep(int stepsRun, int stepsDue, const StepGate& mayStep) const;
  void DrawIfWanted(FrameResult& result);
  // Opening the sound card and finding pads take long and the first frame
  // needs neither: they start once it is on screen (headless: pads only).
  // Pads plugged in by then arrive as newly connected ones.
  void StartDeferredDevices();
  // Losing focus or being minimised pauses the game and saves its progress.
  void SetPaused(bool paused);

  // Declaration order is teardown order reversed: the object world goes
  // first, while the subsystems its components talk to still exist, and SDL last.
  bool headless_;
  SdlContext sdl_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<RenderParticipant> drawing_;
  // The game asks it for captures of its own (the shared result's picture).
  std::unique_ptr<ServiceScope<RenderParticipant>> drawingScope_;
  Input input_;
  ServiceScope<Input> inputScope_{input_};
  InputOwner inputOwner_;
  PhysicsWorld physics_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PreferencesStore> prefs_;
  std::unique_ptr<ServiceScope<PreferencesStore>> prefsScope_;
  PreferencesFlusher prefsFlusher_;
  CoreRuntime core_;
  FrameTimer timer_;
  StepAccumulator steps_{FrameClock::kStep, kMaxStepsPerFrame};
  QuitSignals signals_;
  bool devicesStarted_ = false;
  bool paused_ = false;
  bool finished_ = false;
};

}  // namespace engine
