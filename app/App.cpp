#include "App.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#include "AnalyticsChoice.h"
#include "AppOptions.h"
#include "AssetPaths.h"
#include "GameVersion.h"
#include "PlayerSettings.h"
#include "RunReport.h"
#include "SceneRegistry.h"
#include "WindowChoice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/input/script/ScriptRunner.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderMetrics.h"
#include "engine/runtime/Runtime.h"
#include "game/analytics/AnalyticsSettings.h"
#include "game/scene/GameScene.h"
#include "game/scene/TitleScene.h"
#include "game/system/TextTable.h"
#include "game/ui/hud/OnscreenPadSetting.h"
#include "game/ui/kit/UiNames.h"
#include "game/ui/title/CorvaneButton.h"
#include "game/utility/ReduceFlashing.h"

namespace tinkerlight {
namespace {

void StartLogging(const AppOptions& options, const engine::AppPaths& paths) {
  engine::Log::SetConsoleLevel(engine::Log::ParseLevel(options.logLevel));
  engine::Log::OpenFile((paths.state / "tinkerlight.log").string());
  engine::Log::Infof("[App] Tinkerlight {} starting; saves in {}", kGameVersion, paths.data.string());
}

engine::RuntimeOptions MakeRuntimeOptions(const AppOptions& options, const PlayerSettings& settings,
                                          const engine::AppPaths& paths, const std::filesystem::path& assets) {
  engine::RuntimeOptions runtime;
  runtime.window.title = "Tinkerlight";
  runtime.window.headless = options.headless || options.listUi;
  const WindowChoice window = ChooseWindow(options, settings);
  runtime.window.width = window.size.width;
  runtime.window.height = window.size.height;
  runtime.window.fullscreen = window.fullscreen;
  runtime.window.softwareRenderer = options.renderer.value_or(settings.renderer) == "software";
  runtime.prefsFile = paths.data / "prefs.sqlite";
  runtime.controllerMappings = assets / "input" / "gamecontrollerdb.txt";
  runtime.seed = options.seed;
  return runtime;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every line the game shows comes from this file; a game with holes in its
// texts is not started.
std::optional<Define::TextTable> LoadTexts(const std::filesystem::path& assets) {
  auto loaded = Define::TextTable::Load(assets / "texts" / "ja.txt");
  if (!loaded.table) std::cerr << "tinkerlight: the game's texts cannot be used:\n" << loaded.error << '\n';
  return std::move(loaded.table);
}

// Why the run cannot go on (empty when nothing is wrong); `wait` for an answer
// that is still being worked out.
using RunFailureCheck = std::function<std::string(bool wait)>;

// Drives a run frame by frame and knows when a batch run is over: the frame
// budget is counted in game steps, so it ends on the same step in a window and
// headless.
class RunLoop {
 public:
  RunLoop(engine::Runtime& runtime, const AppOptions& options, engine::ScriptRunner* script,
          std::chrono::steady_clock::time_point started, std::function<void()> afterFirstFrame,
          RunFailureCheck failureCheck)
      : runtime_(runtime),
        options_(options),
        script_(script),
        started_(started),
        afterFirstFrame_(std::move(afterFirstFrame)),
        failureCheck_(std::move(failureCheck)) {}

  int Run(RunReport& report) {
    while (!runtime_.quitRequested() && !over_ && !FramesSpent()) {
      const engine::FrameResult frame = runtime_.RunFrame([this] { return MayRunStep(); });
      report.RecordFrame(frame.workMs, frame.steps, frame.drawn);
      if (!firstFrameShown_ && (frame.drawn || runtime_.headless())) {
        firstFrameShown_ = true;
        report.RecordFirstFrame(MillisecondsSince(started_));
        if (afterFirstFrame_) afterFirstFrame_();
      }
      if (script_ != nullptr && script_->failed()) {
        failure_ = script_->failureMessage();
        std::cerr << "script failed: " << failure_ << '\n';
        return 1;
      }
      if (Failed(false)) return 1;
    }
    if (Failed(true)) return 1;
    if (captureFailed_) std::cerr << "tinkerlight: " << failure_ << '\n';
    return captureFailed_ ? 1 : 0;
  }

  const std::string& failure() const { return failure_; }

 private:
  // Asked before every step: whether the run goes on, and the screenshots the step asks for.
  bool MayRunStep() {
    over_ = FramesSpent() || (script_ != nullptr && script_->failed()) || HeadlessScriptDone();
    if (over_) return false;
    RequestScreenshots(runtime_.core().clock().frameCount() + 1);
    return true;
  }

  bool Failed(bool wait) {
    const std::string failure = failureCheck_(wait);
    if (failure.empty()) return false;
    failure_ = failure;
    std::cerr << "tinkerlight: " << failure_ << '\n';
    return true;
  }

  bool FramesSpent() const { return options_.frames && runtime_.core().clock().frameCount() >= *options_.frames; }

  // A headless script run ends with its script; a windowed one hands over to the player.
  bool HeadlessScriptDone() const {
    return script_ != nullptr && script_->finished() && runtime_.headless() && !options_.frames;
  }

  void RequestScreenshots(std::uint64_t step) {
    for (const ScreenshotRequest& request : options_.screenshots) {
      if (request.frame != step) continue;
      runtime_.CaptureAfterDrawing(request.file, [this, file = request.file](bool written) {
        if (written) return;
        captureFailed_ = true;
        failure_ = "could not write screenshot " + file.string();
      });
    }
  }

  engine::Runtime& runtime_;
  const AppOptions& options_;
  engine::ScriptRunner* script_;
  std::chrono::steady_clock::time_point started_;
  std::function<void()> afterFirstFrame_;
  RunFailureCheck failureCheck_;
  std::string failure_;
  bool captureFailed_ = false;
  bool over_ = false;
  bool firstFrameShown_ = false;
};

std::unique_ptr<engine::ScriptRunner> LoadScript(engine::Runtime& runtime, const SceneRegistry& registry,
                                                 const std::filesystem::path& file) {
  auto script = std::make_unique<engine::ScriptRunner>(runtime.input());
  // Scripts give points as on a 1920x1080 screenshot (y down); the canvas has y up.
  script->SetCanvasToWindow([&runtime](engine::Vec2 shot) {
    return runtime.window().CanvasToWindow({shot.x, engine::kCanvasHeight - shot.y});
  });
  script->SetScreenshotHandler([&runtime](const std::filesystem::path& shot) {
    runtime.CaptureAfterDrawing(shot, [shot](bool written) {
      if (!written) engine::Log::Errorf("[Script] could not write screenshot {}", shot.string());
    });
    return std::string();
  });
  registry.RegisterScriptCommands(script->commands());
  if (!script->Load(file)) {
    for (const std::string& error : script->errors()) std::cerr << error << '\n';
    return nullptr;
  }
  return script;
}

WindowState StateOf(engine::Runtime& runtime) {
  const engine::FrameLayout layout = runtime.window().layout();
  return {{layout.outputWidth(), layout.outputHeight()}, runtime.window().fullscreen()};
}

// What press-ui, expect-text and expect-window can name in the starting scene.
void PrintUiNames(const engine::Scene& scene) {
  for (const App::scripts::UI::UiName& entry : App::scripts::UI::CollectUiNames(scene)) {
    std::cout << App::scripts::UI::FormatUiName(entry) << '\n';
  }
}

// A second copy of the game on the same data folder runs on what it finds
// there, but can save nothing: the terminal hears it at once, the player on
// the title.
void SayIfAnotherCopyHoldsTheSaves(const engine::PreferencesStore& store) {
  const engine::StoreTrouble* trouble = store.trouble();
  if (trouble == nullptr || trouble->kind != engine::StoreTrouble::Kind::InUse) return;
  std::cerr << "tinkerlight: the game is already running with the data folder " << trouble->folder.string()
            << "; this copy cannot save its progress\n";
}

// Why the progress of the run did not all reach the disk, or empty.
std::string UnsavedProgress(const engine::PreferencesStore& store) {
  if (!store.HasUnsavedChanges()) return {};
  const engine::StoreTrouble* trouble = store.trouble();
  const std::string folder = trouble != nullptr ? trouble->folder.string() : std::string("the data folder");
  const std::string reason = trouble != nullptr ? trouble->detail : std::string("it could not be written");
  return "progress could not be saved in " + folder + " (" + reason + ")";
}

}  // namespace

int RunApp(int argc, const char* const* argv) {
  const auto started = std::chrono::steady_clock::now();
  ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const AppOptions& options = *parsed.options;

  engine::AppPaths paths = engine::AppPaths::Resolve("tinkerlight", options.dataDir);
  if (const std::string unusable = paths.CreateAll(); !unusable.empty()) {
    std::cerr << "tinkerlight: " << unusable << '\n';
    return 1;
  }
  StartLogging(options, paths);
  // The shared result's picture is written into the data folder.
  engine::ServiceScope<engine::AppPaths> pathsScope(paths);
  const std::filesystem::path settingsFile = paths.config / "settings.ini";
  PlayerSettings settings = PlayerSettings::Load(settingsFile);
  const std::filesystem::path assets = FindAssetsDir(argv[0]);
  auto texts = LoadTexts(assets);
  if (!texts) return 1;
  engine::ServiceScope<Define::TextTable> textsScope(*texts);
  auto analytics = AnalyticsChoice(options, settings);
  engine::ServiceScope<App::scripts::Analytics::AnalyticsSettings> analyticsScope(analytics);
  App::scripts::UI::OnscreenPadSetting padSetting{settings.onscreenPad};
  engine::ServiceScope<App::scripts::UI::OnscreenPadSetting> padScope(padSetting);
  App::scripts::System::ReduceFlashingSetting flashing{settings.reduceFlashing};
  engine::ServiceScope<App::scripts::System::ReduceFlashingSetting> flashingScope(flashing);
  App::scripts::UI::MakerPage makerPage{settings.makerPage, {}};
  engine::ServiceScope<App::scripts::UI::MakerPage> makerScope(makerPage);
  engine::ServiceScope<App::scripts::Ads::AdsSettings> adsScope(settings.ads);

  // The world's files are read on a thread of their own: while the window
  // opens when the run starts in the game, else once the title is on screen
  // (it does not need them, and a second busy thread slows the window's start).
  // Never before SDL has started: it may fork a helper (D-Bus) while it
  // starts, and a fork beside a running thread can leave the child holding a
  // lock it never gets back.
  const SceneRegistry registry(assets);
  std::string error;
  engine::RuntimeOptions runtimeOptions = MakeRuntimeOptions(options, settings, paths, assets);
  const bool startsInGame = options.scene == App::scripts::System::kGameScene;
  const auto readWorld = [&registry] { registry.StartReadingWorld(); };
  if (startsInGame) runtimeOptions.onSdlStarted = readWorld;
  auto runtime = engine::Runtime::Create(runtimeOptions, &error);
  if (runtime == nullptr) {
    std::cerr << "tinkerlight: " << error << '\n';
    return 1;
  }
  const WindowChoice windowChoice = ChooseWindow(options, settings);
  const std::optional<WindowState> opened =
      runtime->headless() ? std::nullopt : std::optional<WindowState>(StateOf(*runtime));
  RunReport report;
  registry.RegisterScenes(runtime->core().scenes(), report);
  if (opened) {
    report.AddContributor([&runtime](nlohmann::ordered_json& json) {
      const WindowState now = StateOf(*runtime);
      json["window"] = nlohmann::ordered_json{
          {"width", now.size.width}, {"height", now.size.height}, {"fullscreen", now.fullscreen}};
    });
  }
  SayIfAnotherCopyHoldsTheSaves(runtime->prefs());

  // The script starts before the first scene so that expect-log sees its whole log.
  std::unique_ptr<engine::ScriptRunner> script;
  if (options.script) {
    script = LoadScript(*runtime, registry, *options.script);
    if (script == nullptr) return 2;
    runtime->core().AddParticipantFirst(*script);
  }
  const std::string firstScene = options.scene.value_or(SceneRegistry::FirstSceneName(runtime->core().scenes()));
  if (!runtime->core().scenes().LoadSceneNow(firstScene)) {
    std::cerr << "tinkerlight: no scene named \"" << firstScene << "\"\n";
    return 2;
  }
  // A run that starts in the game waits for its world here; the title shows
  // its first frames without it, and a world that cannot be read ends the run
  // once it has been read.
  const bool showsTitleFirst = firstScene == App::scripts::System::kTitleScene && !options.listUi;
  if (const std::string failure = registry.WorldFailure(firstScene, !showsTitleFirst); !failure.empty()) {
    std::cerr << "tinkerlight: " << failure << '\n';
    return 1;
  }

  if (options.listUi) {
    PrintUiNames(runtime->core().scenes().scene());
    return 0;
  }

  RunLoop loop(*runtime, options, script.get(), started, readWorld,
               [&registry, &firstScene](bool wait) { return registry.WorldFailure(firstScene, wait); });
  const int exitCode = loop.Run(report);
  // However the run ended (window closed, a signal, a scene's quit, the end of a batch run), the scene hears
  // it is paused and the progress reaches the disk before anything else is written.
  runtime->Finish();
  const std::string unsaved = UnsavedProgress(runtime->prefs());
  if (!unsaved.empty()) std::cerr << "tinkerlight: " << unsaved << '\n';
  int finalCode = unsaved.empty() ? exitCode : 1;
  if (opened && RememberWindow(windowChoice, *opened, StateOf(*runtime), settings)) settings.Save(settingsFile);
  if (options.report) {
    const std::string failed = report.Write(*options.report, runtime->core().scenes().activeSceneName(), finalCode,
                                            loop.failure().empty() ? unsaved : loop.failure());
    if (!failed.empty()) {
      std::cerr << "tinkerlight: " << failed << '\n';
      finalCode = 1;
    }
  }
  engine::Log::Infof("[App] {} frames, {:.3f} ms a frame on average", report.frames(), report.averageFrameMs());
  return finalCode;
}

}  // namespace tinkerlight
