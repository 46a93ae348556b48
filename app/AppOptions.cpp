#include "AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "GameVersion.h"

namespace tinkerlight {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

std::optional<WindowSize> ParseWindowSize(const std::string& text) {
  const auto x = text.find('x');
  WindowSize size;
  if (x == std::string::npos || !ParseNumber(std::string_view(text).substr(0, x), size.width) ||
      !ParseNumber(std::string_view(text).substr(x + 1), size.height)) {
    return std::nullopt;
  }
  if (size.width < 320 || size.height < 180 || size.width > 16384 || size.height > 16384) return std::nullopt;
  return size;
}

std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text) {
  const auto colon = text.find(':');
  ScreenshotRequest request;
  if (colon == std::string::npos || colon + 1 >= text.size() ||
      !ParseNumber(std::string_view(text).substr(0, colon), request.frame)) {
    return std::nullopt;
  }
  request.file = text.substr(colon + 1);
  return request;
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Tinkerlight: repair a world broken by bugs, one console command at a time.", "tinkerlight"};
  AppOptions options;
  std::string window;
  std::vector<std::string> screenshots;
  std::uint64_t frames = 0;
  std::uint32_t seed = 0;
  std::string script, dataDir, scene, report, endpoint, trackingId;

  cli.set_version_flag("--version", std::string(kGameVersion));
  cli.add_flag("--headless", options.headless, "Run without a window or sound device, with a fixed 1/60 s step");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
  auto* scriptOpt = cli.add_option("--script", script, "Play scripted input from FILE (see docs/scripting.md)")
                        ->check(CLI::ExistingFile);
  auto* dataOpt = cli.add_option("--data-dir", dataDir, "Keep saves, settings and logs in DIR");
  auto* sceneOpt = cli.add_option("--scene", scene, "Start in the scene NAME instead of the first one");
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  std::string renderer;
  auto* rendererOpt = cli.add_option("--renderer", renderer, "software (default) or hardware (GPU, vsync)")
                          ->check(CLI::IsMember({"software", "hardware"}));
  auto* windowOpt = cli.add_option("--window", window, "Window size WxH, e.g. 1280x720");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed for random numbers, for repeatable runs");
  cli.add_option("--log-level", options.logLevel, "Console log level")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  cli.add_option("--screenshot", screenshots, "Save frame FRAME as a PNG: FRAME:FILE (repeatable)");
  auto* reportOpt = cli.add_option("--report", report, "Write a JSON summary of the run to FILE at exit");
  auto* endpointOpt = cli.add_option("--analytics-endpoint", endpoint, "Collector address for analytics hits");
  auto* idOpt = cli.add_option("--analytics-id", trackingId, "Tracking id for analytics hits");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, cli.exit(error)};
  }

  if (*framesOpt) options.frames = frames;
  if (*scriptOpt) options.script = script;
  if (*dataOpt) options.dataDir = dataDir;
  if (*sceneOpt) options.scene = scene;
  if (*seedOpt) options.seed = seed;
  if (*reportOpt) options.report = report;
  if (*endpointOpt) options.analyticsEndpoint = endpoint;
  if (*idOpt) options.analyticsId = trackingId;
  if (*rendererOpt) options.renderer = renderer;
  if (*windowOpt) {
    options.window = ParseWindowSize(window);
    if (!options.window) {
      std::cerr << "--window: expected WxH between 320x180 and 16384x16384, got \"" << window << "\"\n";
      return {std::nullopt, 2};
    }
  }
  for (const std::string& text : screenshots) {
    auto request = ParseScreenshot(text);
    if (!request) {
      std::cerr << "--screenshot: expected FRAME:FILE, got \"" << text << "\"\n";
      return {std::nullopt, 2};
    }
    options.screenshots.push_back(std::move(*request));
  }
  return {std::move(options), 0};
}

}  // namespace tinkerlight
