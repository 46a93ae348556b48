/*
 * Starts the program as a child process and gathers its output and exit code, either in one
 * blocking call or beside the running test. Both ways go through Spawn and differ in where the
 * output goes: RunTinkerlight reads a pipe, BackgroundTinkerlight a file that can be searched
 * while the program still runs. A background run is used in the order started(), then
 * WaitForOutput or Signal, then Wait, which gives up the pid. If Wait is not reached, the
 * destructor kills and reaps the child.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

// Puts the program's path in front as argv[0], so callers pass options only. posix_spawn returns
// an error number instead of setting a pid, and that becomes -1 here.
pid_t Spawn(const std::vector<std::string>& args, char* const* environment, posix_spawn_file_actions_t& actions) {
  std::vector<std::string> storage{TINKERLIGHT_EXE};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  // The pointers lead into storage, which must not change from here until the spawn is done.
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, TINKERLIGHT_EXE, &actions, nullptr, argv.data(), environment);
  return spawned == 0 ? pid : -1;
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal follows the shell's convention: SIGKILL, number 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProgramResult RunTinkerlight(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const pid_t pid = Spawn(args, environ, actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write end, or the read loop below would never see the end of the
  // output.
  close(pipeFds[1]);
  ProgramResult result;
  if (pid < 0) {
    close(pipeFds[0]);
    return result;
  }
  std::array<char, 4096> buffer{};
  // The pipe is emptied before the child is waited for; a child blocked on a full pipe could not
  // exit.
  for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;) result.output.append(buffer.data(), n);
  close(pipeFds[0]);
  result.exitCode = ExitCodeOf(pid);
  return result;
}

std::vector<std::string> TestEnvironment() {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  return environment;
}

std::vector<std::string> WindowedEnvironment() {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry(*variable);
    if (!entry.starts_with("SDL_VIDEODRIVER=")) environment.push_back(entry);
  }
  return environment;
}

BackgroundTinkerlight::BackgroundTinkerlight(const std::vector<std::string>& args,
                                             const std::vector<std::string>& environment,
                                             const std::filesystem::path& outputFile)
    : outputFile_(outputFile) {
  std::vector<std::string> storage = environment;
  std::vector<char*> envp;
  envp.reserve(storage.size() + 1);
  for (std::string& entry : storage) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Duplicating the descriptor, not opening the file twice, makes both streams share one file
  // offset, so neither overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_ = Spawn(args, envp.data(), actions);
  posix_spawn_file_actions_destroy(&actions);
}

BackgroundTinkerlight::~BackgroundTinkerlight() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::string BackgroundTinkerlight::Output() const {
  std::ifstream in(outputFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool BackgroundTinkerlight::WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (Output().find(text) != std::string::npos) return true;
    // The text may have been written between the search above and the program's end, so the
    // finished output is searched once more.
    if (Ended()) return Output().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool BackgroundTinkerlight::Ended() const {
  siginfo_t info{};
  // WNOWAIT leaves the child to be reaped later, so Wait can still fetch its exit code. With
  // WNOHANG a child that is still running also yields 0, but si_pid stays 0.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

void BackgroundTinkerlight::Signal(int signal) const { kill(pid_, signal); }

ProgramResult BackgroundTinkerlight::Wait() {
  ProgramResult result;
  result.exitCode = ExitCodeOf(pid_);
  // The child is reaped, so the destructor must not signal a pid that the system may hand to
  // another process.
  pid_ = -1;
  result.output = Output();
  return result;
}

}  // namespace testing_support
