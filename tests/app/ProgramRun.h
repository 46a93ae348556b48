#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs the tinkerlight program with these arguments and waits for it.
ProgramResult RunTinkerlight(const std::vector<std::string>& args);

// The environment of this test as it is (a headless run beside it).
std::vector<std::string> TestEnvironment();

// The environment of this test with the SDL video driver left to SDL, so that
// under a display (xvfb-run) the program opens a real window.
std::vector<std::string> WindowedEnvironment();

// The tinkerlight program running beside the test, its output going to a file.
class BackgroundTinkerlight {
 public:
  BackgroundTinkerlight(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                        const std::filesystem::path& outputFile);
  ~BackgroundTinkerlight();
  BackgroundTinkerlight(const BackgroundTinkerlight&) = delete;
  BackgroundTinkerlight& operator=(const BackgroundTinkerlight&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Whether the program wrote `text` before the timeout (or before it ended).
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) const;
  void Signal(int signal) const;
  // Waits for the program to end.
  ProgramResult Wait();

 private:
  std::string Output() const;
  bool Ended() const;

  std::filesystem::path outputFile_;
  pid_t pid_ = -1;
};

// The script lines that take a new game past its opening walking tutorial as
// a player with a mouse does: the scene fades in, then each click turns a page.
inline constexpr const char* kPastTheFirstTutorial =
    "wait 40\nexpect-mode Tutorial\nclick 960 540\nwait 2\nclick 960 540\nwait 2\nclick 960 540\nwait 2\n"
    "expect-mode Walk\n";

}  // namespace testing_support
