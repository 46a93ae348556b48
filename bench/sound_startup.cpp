// Start-up to the first presented frame of the game scene in a 1280x720 window
// (software renderer), with `--with-sound` also the sound manager in place and
// the world's music started, as the game flow sets the scene up. Prints
// "<ms to first present> <peak RSS in MB> <ms the sound manager took>", like
// bare_window's two figures, for bench/sound_startup.sh to set beside it.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWorldSource.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundManagerPrefab.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const bool withSound = argc > 1 && std::strcmp(argv[1], "--with-sound") == 0;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const std::filesystem::path assets = TINKERLIGHT_BUILD_ASSETS_DIR;

  engine::RuntimeOptions options;
  options.window.softwareRenderer = true;
  std::string error;
  auto runtime = engine::Runtime::Create(options, &error);
  if (runtime == nullptr) {
    std::fprintf(stderr, "runtime: %s\n", error.c_str());
    return 1;
  }
  App::scripts::System::GameWorldSource world(assets);
  runtime->core().scenes().Register("Game",
                                    [&](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, world); });
  if (!runtime->core().scenes().LoadSceneNow("Game")) return 1;
  // The manager's whole share of the frame thread: it wakes as its prefab is made.
  double soundMs = 0.0;
  if (withSound) {
    using Brindle::SoundManager::Scripts::SoundManager;
    const auto before = std::chrono::steady_clock::now();
    runtime->core().scene().Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(assets / "sound"),
                                        "SoundManager");
    SoundManager::I()->PlayBGM(SoundManager::BGM::Game, true);
    soundMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  }
  runtime->RunFrame();

  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.3f %.1f %.3f\n", ms, static_cast<double>(usage.ru_maxrss) / 1024.0, soundMs);
  return 0;
}
