/*
 * Runs ffmpeg as a child process and hands it raw pictures through a pipe on its standard input.
 * The calls go in order: Start once, Write for each picture, then Finish, which closes the pipe
 * and judges the exit status. `input_` and `pid_` hold the open pipe end and the running child; -1
 * in them means there is nothing left to close or wait for.
 */
#include "EncoderPipe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace tinkerlight::movie {

EncoderPipe::EncoderPipe(std::string ffmpeg, std::string output, int width, int height, int fps)
    : ffmpeg_(std::move(ffmpeg)), output_(std::move(output)), width_(width), height_(height), fps_(fps) {}

// The pipe closes before the wait, since ffmpeg reads until end of input and the wait would
// otherwise never return. After Finish both members are -1 and nothing is done here.
EncoderPipe::~EncoderPipe() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::vector<std::string> EncoderPipe::Arguments() const {
  const std::string size = std::to_string(width_) + "x" + std::to_string(height_);
  // Realtime speed settings: the whole movie encodes in seconds; a low CRF keeps the pixel edges clean.
  return {ffmpeg_,
          "-hide_banner",
          "-loglevel",
          "error",
          "-y",
          "-f",
          "rawvideo",
          "-pix_fmt",
          "rgb24",
          "-s",
          size,
          "-r",
          std::to_string(fps_),
          "-i",
          "-",
          "-an",
          "-c:v",
          "libvpx-vp9",
          "-pix_fmt",
          "yuv444p",
          "-deadline",
          "realtime",
          "-cpu-used",
          "8",
          "-crf",
          "18",
          "-b:v",
          "0",
          "-g",
          std::to_string(fps_ * 2),
          "-threads",
          "2",
          output_};
}

bool EncoderPipe::Start(std::string& error) {
  int ends[2];
  if (pipe(ends) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  // The child must not keep the writing end: its own copy would hold the pipe open and it would
  // never see end of input.
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  const std::vector<std::string> arguments = Arguments();
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers reach into `arguments`, which has to stay alive and unchanged until the spawn
  // call returns.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, ffmpeg_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  // posix_spawnp returns its error number, so `errno` is not consulted here.
  if (spawned != 0) {
    close(ends[1]);
    error = "cannot start " + ffmpeg_ + ": " + std::strerror(spawned);
    return false;
  }
  pid_ = pid;
  input_ = ends[1];
  // A dead encoder answers a write with an error, not by ending this tool.
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}

bool EncoderPipe::Write(const std::vector<std::uint8_t>& rgb, std::string& error) {
  std::size_t done = 0;
  // A pipe may take only part of a picture at once, so the rest is offered again from `done`.
  while (done < rgb.size()) {
    const ssize_t wrote = write(input_, rgb.data() + done, rgb.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      error = std::string("ffmpeg stopped taking pictures: ") + std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

bool EncoderPipe::Finish(std::string& error) {
  close(input_);
  input_ = -1;
  int status = 0;
  const pid_t waited = waitpid(pid_, &status, 0);
  pid_ = -1;
  if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "ffmpeg did not finish the movie";
    return false;
  }
  return true;
}

}  // namespace tinkerlight::movie
