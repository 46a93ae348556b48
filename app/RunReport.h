#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tinkerlight {

// The JSON summary written at exit for --report: how the run went, plus what
// the game adds about its own state (player position, flags, bugs).
class RunReport {
 public:
  using Contributor = std::function<void(nlohmann::ordered_json&)>;

  void AddContributor(Contributor contributor) { contributors_.push_back(std::move(contributor)); }
  // One displayed frame: its work in ms, the game steps it ran and whether it was drawn.
  void RecordFrame(double milliseconds, int steps, bool drawn);
  // Time from the program's start until its first frame was on screen (headless: done).
  void RecordFirstFrame(double millisecondsSinceStart) { firstFrameMs_ = millisecondsSinceStart; }

  nlohmann::ordered_json Build(const std::string& scene, int exitCode, const std::string& failure) const;
  // Why the report could not be written; empty once it is.
  std::string Write(const std::filesystem::path& file, const std::string& scene, int exitCode,
                    const std::string& failure) const;

  // Game steps: the same count for the same run in a window and headless.
  std::uint64_t frames() const { return frames_; }
  std::uint64_t drawnFrames() const { return drawnFrames_; }
  // Work per game step, drawing included.
  double averageFrameMs() const { return frames_ == 0 ? 0.0 : totalMs_ / static_cast<double>(frames_); }

 private:
  std::vector<Contributor> contributors_;
  std::uint64_t frames_ = 0;
  std::uint64_t drawnFrames_ = 0;
  double totalMs_ = 0.0;
  double maxMs_ = 0.0;
  double firstFrameMs_ = 0.0;
};

}  // namespace tinkerlight
