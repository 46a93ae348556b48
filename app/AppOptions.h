#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tinkerlight {

struct ScreenshotRequest {
  std::uint64_t frame = 0;
  std::filesystem::path file;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Everything the command line can say to the game.
struct AppOptions {
  bool headless = false;
  // Print the named windows, buttons and texts of the starting scene and exit (headless).
  bool listUi = false;
  std::optional<std::uint64_t> frames;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  bool fullscreen = false;
  // "software" (the default: no GPU needed, little memory) or "hardware" (GPU with vsync).
  std::optional<std::string> renderer;
  std::optional<WindowSize> window;
  std::optional<std::uint32_t> seed;
  std::string logLevel = "info";
  std::vector<ScreenshotRequest> screenshots;
  std::optional<std::filesystem::path> report;
  std::optional<std::string> analyticsEndpoint;
  std::optional<std::string> analyticsId;
};

// The outcome of reading the command line: either options to run with, or an
// exit code (after --help, --version or a mistake, with the text printed).
struct ParsedOptions {
  std::optional<AppOptions> options;
  int exitCode = 0;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

}  // namespace tinkerlight
