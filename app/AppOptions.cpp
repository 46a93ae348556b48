/*
 * Turns the argument list into checked AppOptions, or into an exit code once the reason has been
 * printed. CLI11 splits the arguments and stores option values as plain text; a second pass hands
 * the values that were given to small checking functions, which return a typed value or throw a
 * Mistake. ParseOptions catches the parser's errors and Mistake alike and passes them to Refuse,
 * so a bad command line ends with one message and exit code 2. The first mistake found ends the
 * second pass.
 */
#include "AppOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>
#include <system_error>

#include "GameVersion.h"
#include "SceneRegistry.h"
#include "game/analytics/AnalyticsSettings.h"

namespace tinkerlight {
namespace {

// The exit code of every mistake on the command line (README).
constexpr int kCommandLineMistake = 2;

// A mistake on the command line, told the way a player can act on it.
struct Mistake {
  // Holds no "tinkerlight: " in front; Refuse adds it.
  std::string message;
};

// True only if the whole text is one number that fits T: "12a" stops at the "a" and fails, and so
// do an empty text, a leading blank or a "+". `out` may already hold 12 by then, so callers use it
// only after true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

// For messages only: quotes inside the text are not escaped.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Zero is refused because RunLoop's FramesSpent would hold before the first step, and the run
// would end without a frame.
std::uint64_t ParseFrames(const std::string& text) {
  std::uint64_t frames = 0;
  if (!ParseNumber(text, frames) || frames == 0) {
    throw Mistake{"--frames: expected a number of frames, 1 or more, got " + Quoted(text)};
  }
  return frames;
}

// Zero is a valid seed. "-1" fails because an unsigned type takes no minus sign, and 4294967296
// because it is one past the largest value.
std::uint32_t ParseSeed(const std::string& text) {
  std::uint32_t seed = 0;
  if (!ParseNumber(text, seed)) {
    throw Mistake{fmt::format("--seed: expected a whole number from 0 to {}, got {}",
                              std::numeric_limits<std::uint32_t>::max(), Quoted(text))};
  }
  return seed;
}

// Matches the exact spelling, case included. The list of choices grows during the search and is
// used only when nothing matched.
std::string OneOf(std::string_view option, const std::string& text, const std::vector<std::string_view>& allowed) {
  std::string choices;
  std::size_t index = 0;
  for (std::string_view choice : allowed) {
    if (choice == text) return text;
    // The last choice gets " or ", those between get a comma: "trace, debug, info, warn, error or
    // off", and with two choices "software or hardware".
    choices += index == 0 ? "" : (index + 1 == allowed.size() ? " or " : ", ");
    choices += choice;
    ++index;
  }
  throw Mistake{std::string(option) + ": expected " + choices + ", got " + Quoted(text)};
}

std::filesystem::path ExistingScript(const std::string& text) {
  std::filesystem::path file(text);
  // The error_code overloads keep the file system from throwing: ParseOptions catches only Mistake
  // around these checks.
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    throw Mistake{"--script: " + Quoted(text) + " is a folder; give the script file in it"};
  }
  if (!std::filesystem::is_regular_file(file, error)) throw Mistake{"--script: there is no file " + Quoted(text)};
  return file;
}

std::filesystem::path DataFolder(const std::string& text) {
  if (text.empty()) throw Mistake{"--data-dir: expected the name of a folder, got " + Quoted(text)};
  std::filesystem::path folder(text);
  std::error_code error;
  // A folder that does not exist yet passes; only something else already standing under that name
  // is refused.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    throw Mistake{"--data-dir: " + Quoted(text) + " is a file, not a folder"};
  }
  return folder;
}

// Whether a file can be written at `file`, found by opening it as the report
// will be, without changing a file that is there (one made here is removed).
std::error_code TryWriting(const std::filesystem::path& file) {
  std::error_code error;
  // Asked before the open below, which creates a missing file.
  const bool existed = std::filesystem::exists(file, error);
  // The stream does not say why it failed, so errno is read instead. It is cleared first so that
  // an older error is not reported, and EACCES stands in if it is still zero.
  errno = 0;
  // Append mode leaves existing content alone. The stream is a temporary, closed at the end of
  // this statement and so before the file is removed.
  const bool opened = std::ofstream(file, std::ios::app).is_open();
  if (!opened) return {errno != 0 ? errno : EACCES, std::generic_category()};
  if (!existed) std::filesystem::remove(file, error);
  return {};
}

// The report is written at the end of the run: a place it cannot go would lose it.
std::filesystem::path ReportFile(const std::string& text) {
  if (text.empty()) throw Mistake{"--report: expected the name of a file, got " + Quoted(text)};
  std::filesystem::path file(text);
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  // A bare name such as run.json has no parent path and goes into the current folder, so there is
  // nothing to check.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    throw Mistake{"--report: there is no folder " + Quoted(folder.string()) + " to write the report in"};
  }
  if (std::filesystem::is_directory(file, error)) {
    throw Mistake{"--report: " + Quoted(text) + " is a folder; give the file to write the report to"};
  }
  if (const std::error_code unwritable = TryWriting(file)) {
    throw Mistake{"--report: cannot write " + Quoted(text) + ": " + unwritable.message()};
  }
  return file;
}

// The same test as for the endpoint in settings.ini, but a failure here ends the start instead of
// leaving the endpoint empty. The message quotes what EndpointForLog returns, not the raw text.
std::string Endpoint(const std::string& text) {
  if (!App::scripts::Analytics::IsAcceptedEndpoint(text)) {
    throw Mistake{"--analytics-endpoint: expected an http:// or https:// address, got " +
                  Quoted(App::scripts::Analytics::EndpointForLog(text))};
  }
  return text;
}

WindowSize ParseWindowSize(const std::string& text) {
  // Splits at the first "x": 1280x720 gives 1280 and 720, while 1280x720x2 fails because "720x2"
  // is not a number. Sizes out of range are refused here, where settings.ini's are clamped.
  const auto x = text.find('x');
  WindowSize size;
  if (x == std::string::npos || !ParseNumber(std::string_view(text).substr(0, x), size.width) ||
      !ParseNumber(std::string_view(text).substr(x + 1), size.height) || size.width < 320 || size.height < 180 ||
      size.width > 16384 || size.height > 16384) {
    throw Mistake{"--window: expected WxH between 320x180 and 16384x16384, got " + Quoted(text)};
  }
  return size;
}

ScreenshotRequest ParseScreenshot(const std::string& text, std::optional<std::uint64_t> lastFrame) {
  // Only the first colon separates, so the file name may hold more of them: 60:C:/a.png is frame
  // 60 and file C:/a.png.
  const auto colon = text.find(':');
  ScreenshotRequest request;
  if (colon == std::string::npos || colon + 1 >= text.size() ||
      !ParseNumber(std::string_view(text).substr(0, colon), request.frame) || request.frame == 0) {
    throw Mistake{"--screenshot: expected FRAME:FILE with FRAME 1 or more, got " + Quoted(text)};
  }
  // The last frame itself is allowed: with --frames 100, frame 100 passes and 101 is refused,
  // since the run stops before that step. Without --frames there is no upper limit.
  if (lastFrame && request.frame > *lastFrame) {
    throw Mistake{fmt::format("--screenshot: frame {} comes after the last frame of the run (--frames {})",
                              request.frame, *lastFrame)};
  }
  request.file = text.substr(colon + 1);
  return request;
}

// Empty options tell RunApp to return the exit code at once, before folders are made or the log is
// opened.
ParsedOptions Refuse(std::string_view message) {
  std::cerr << "tinkerlight: " << message << "\nRun tinkerlight --help to see every option.\n";
  return {std::nullopt, kCommandLineMistake};
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Tinkerlight: repair a world broken by bugs, one console command at a time.", "tinkerlight"};
  AppOptions options;
  // Every value is read as text and checked here, so each mistake gets a
  // message of ours rather than the parser's.
  std::string frames, seed, script, dataDir, scene, renderer, window, logLevel, report, endpoint, trackingId;
  std::vector<std::string> screenshots;

  // A repeated option means its last value, as players expect of a command line.
  cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // CLI11 copies the defaults into an option when it is added, so the option_defaults call above
  // has to stay ahead of these.
  cli.set_version_flag("--version", std::string(kGameVersion));
  // Flags go straight into `options`, as a bool leaves nothing to check.
  cli.add_flag("--headless", options.headless, "Run without a window or sound device, with a fixed 1/60 s step");
  cli.add_flag("--list-ui", options.listUi,
               "Print the named windows, buttons and texts of the starting scene, shown or not, and exit");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->type_name("N");
  auto* scriptOpt =
      cli.add_option("--script", script, "Play scripted input from FILE (see docs/scripting.md)")->type_name("FILE");
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Keep saves, settings and logs in DIR")->type_name("DIR");
  auto* sceneOpt =
      cli.add_option("--scene", scene, "Start in the scene NAME (Title, Game, EngineCheck)")->type_name("NAME");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  auto* rendererOpt =
      cli.add_option("--renderer", renderer, "software (default) or hardware (GPU, vsync)")->type_name("NAME");
  auto* windowOpt = cli.add_option("--window", window, "Window size WxH, e.g. 1280x720")->type_name("WxH");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed for random numbers, for repeatable runs")->type_name("N");
  auto* logLevelOpt = cli.add_option("--log-level", logLevel,
                                     "What the terminal shows: trace, debug, info (default), warn, error or off")
                          ->type_name("LEVEL");
  // TakeAll replaces the TakeLast default, so each use adds a screenshot instead of replacing the
  // one before.
  cli.add_option("--screenshot", screenshots, "Save frame FRAME as a PNG: FRAME:FILE (repeatable)")
      ->type_name("FRAME:FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto* reportOpt =
      cli.add_option("--report", report, "Write a JSON summary of the run to FILE at exit")->type_name("FILE");
  auto* endpointOpt =
      cli.add_option("--analytics-endpoint", endpoint, "Collector address for analytics hits")->type_name("URL");
  auto* idOpt = cli.add_option("--analytics-id", trackingId, "Tracking id for analytics hits")->type_name("ID");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the run successfully; CLI11 prints them.
    if (error.get_exit_code() == 0) return {std::nullopt, cli.exit(error)};
    // An unknown option or a missing value lands here and leaves with code 2, not with CLI11's own
    // code.
    return Refuse(error.what());
  }

  try {
    // An option tests true when it was given, so an empty value still reaches its check instead of
    // passing for an absent option.
    if (*framesOpt) options.frames = ParseFrames(frames);
    if (*scriptOpt) options.script = ExistingScript(script);
    if (*dataOpt) options.dataDir = DataFolder(dataDir);
    if (*sceneOpt) options.scene = OneOf("--scene", scene, SceneRegistry::SceneNames());
    if (*rendererOpt) options.renderer = OneOf("--renderer", renderer, {"software", "hardware"});
    if (*windowOpt) options.window = ParseWindowSize(window);
    if (*seedOpt) options.seed = ParseSeed(seed);
    if (*logLevelOpt) {
      options.logLevel = OneOf("--log-level", logLevel, {"trace", "debug", "info", "warn", "error", "off"});
    }
    // Has to follow --frames in this pass, whatever their order on the command line, because each
    // screenshot is checked against options.frames.
    for (const std::string& text : screenshots) options.screenshots.push_back(ParseScreenshot(text, options.frames));
    if (*reportOpt) options.report = ReportFile(report);
    if (*endpointOpt) options.analyticsEndpoint = Endpoint(endpoint);
    if (*idOpt) options.analyticsId = trackingId;
  } catch (const Mistake& mistake) {
    return Refuse(mistake.message);
  }
  return {std::move(options), 0};
}

}  // namespace tinkerlight
