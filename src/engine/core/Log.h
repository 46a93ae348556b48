#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Off };

// The game's debug log. Lines go to stderr (at the configured level) and, once
// a log file is opened, to that file; capture sinks see every line whatever the
// level, so tests and scripts can look for debug lines.
namespace Log {

void Write(LogLevel level, std::string_view line);

inline void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warn(std::string_view line) { Write(LogLevel::Warn, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

template <class... Args>
void Debugf(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Infof(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warnf(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Errorf(fmt::format_string<Args...> f, Args&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

void SetConsoleLevel(LogLevel level);
// The log file keeps runs in order across starts; once it passes the size
// below it becomes NAME.1.log (the older ones move up to NAME.3.log, the
// oldest is dropped), so the logs never take more than about 4 MB.
inline constexpr std::size_t kLogFileBytes = std::size_t{1024} * 1024;
inline constexpr std::size_t kOlderLogFiles = 3;
// Sends debug lines and above to the file as well, instead of any file opened
// before. Returns false (and logs why) when the file cannot be opened;
// logging to stderr goes on. Call it, and CloseFile, before other threads log.
bool OpenFile(const std::string& path);
// Flushes and stops writing the log file.
void CloseFile();
LogLevel ParseLevel(std::string_view name, bool* ok = nullptr);

}  // namespace Log

// Collects every log line written while it lives (any thread).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  void Clear();

  // Called by the log for each line.
  void Append(std::string line);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine
