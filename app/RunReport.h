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
  void RecordFrame(double milliseconds);
  // Time from the program's start until its first frame was on screen.
  void RecordFirstFrame(double millisecondsSinceStart) { firstFrameMs_ = millisecondsSinceStart; }

  nlohmann::ordered_json Build(const std::string& scene, int exitCode, const std::string& failure) const;
  bool Write(const std::filesystem::path& file, const std::string& scene, int exitCode,
             const std::string& failure) const;

  std::uint64_t frames() const { return frames_; }
  double averageFrameMs() const { return frames_ == 0 ? 0.0 : totalMs_ / static_cast<double>(frames_); }

 private:
  std::vector<Contributor> contributors_;
  std::uint64_t frames_ = 0;
  double totalMs_ = 0.0;
  double maxMs_ = 0.0;
  double firstFrameMs_ = 0.0;
};

}  // namespace tinkerlight
