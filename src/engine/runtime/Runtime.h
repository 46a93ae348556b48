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
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/FrameTimer.h"
#include "engine/runtime/SdlContext.h"

namespace engine {

struct RuntimeOptions {
  WindowOptions window;
  std::filesystem::path prefsFile;
  std::filesystem::path controllerMappings;
  std::optional<std::uint32_t> seed;
};

// The whole engine for one run of the program: SDL, the window, input,
// physics, sound, the preferences store and the object world, each installed
// as the running service, stepped together one frame at a time. Headless runs
// use a fixed 1/60 s step; windowed runs use the real time between frames.
class Runtime {
 public:
  // Null, with the reason in *error, when SDL or the window cannot start.
  static std::unique_ptr<Runtime> Create(const RuntimeOptions& options, std::string* error);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Polls events and runs one frame. Returns the frame's duration in ms of work.
  double RunFrame();
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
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

  // Declaration order is teardown order reversed: the object world goes
  // first, while the subsystems its components talk to still exist, and SDL last.
  bool headless_;
  SdlContext sdl_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<RenderParticipant> drawing_;
  Input input_;
  ServiceScope<Input> inputScope_{input_};
  PhysicsWorld physics_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<PreferencesStore> prefs_;
  std::unique_ptr<ServiceScope<PreferencesStore>> prefsScope_;
  CoreRuntime core_;
  FrameTimer timer_;
  bool quit_ = false;
};

}  // namespace engine
