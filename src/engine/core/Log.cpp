/*
 * Passes each line to the live captures and then to one spdlog logger, whose sinks are stderr and,
 * while a file is open, a rotating log file. The logger itself lets every level through; each sink
 * filters by its own level, and captures do not filter at all. One shared state, built on first
 * use, holds the logger, the sinks and the list of captures, which its mutex guards; each capture
 * guards its own lines with a second mutex.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return spdlog::level::trace;
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warn:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
    case LogLevel::Off:
      return spdlog::level::off;
  }
  return spdlog::level::info;
}

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::sinks::sink> file;
  std::mutex capturesMutex;
  std::vector<LogCapture*> captures;

  LogState() {
    console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(spdlog::level::info);
    console->set_pattern("%H:%M:%S.%e %^%-5l%$ %v");
    logger = std::make_shared<spdlog::logger>("tinkerlight", console);
    logger->set_level(spdlog::level::trace);
    // Every line reaches the file as it is logged: a game killed or crashed
    // keeps its log up to its last line.
    logger->flush_on(spdlog::level::trace);
  }
};

// The static is built on the first call, so logging from another file's static initialiser works
// too.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  {
    // Held while appending, so a capture being destroyed on another thread waits in its destructor
    // until this loop is done with it.
    std::lock_guard lock(state.capturesMutex);
    for (LogCapture* capture : state.captures) capture->Append(std::string(line));
  }
  state.logger->log(ToSpd(level), line);
}

void Log::SetConsoleLevel(LogLevel level) { State().console->set_level(ToSpd(level)); }

bool Log::OpenFile(const std::string& path) {
  // The old file goes first, so a failed open leaves no log file and the warning below goes only
  // to stderr and the captures.
  CloseFile();
  try {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kLogFileBytes, kOlderLogFiles);
    file->set_level(spdlog::level::debug);
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e %-5l %v");
    LogState& state = State();
    state.logger->sinks().push_back(file);
    state.file = std::move(file);
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    Warnf("[Log] cannot open log file {}: {}", path, e.what());
    return false;
  }
}

void Log::CloseFile() {
  LogState& state = State();
  if (!state.file) return;
  state.file->flush();
  // The logger shares ownership of the sink, so both references must go before the file closes.
  std::erase(state.logger->sinks(), state.file);
  state.file.reset();
}

LogLevel Log::ParseLevel(std::string_view name, bool* ok) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug}, {"info", LogLevel::Info},
      {"warn", LogLevel::Warn},   {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (const auto& [text, level] : kNames) {
    if (text == name) {
      if (ok) *ok = true;
      return level;
    }
  }
  // Names match exactly, so "Warn" is unknown: it yields Info with *ok false.
  if (ok) *ok = false;
  return LogLevel::Info;
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.capturesMutex);
  state.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.capturesMutex);
  std::erase(state.captures, this);
}

void LogCapture::Append(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line "aa" adds one for "a". An empty text matches every line.
std::size_t LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
