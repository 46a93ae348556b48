/*
 * Gathers the figures of a run and turns them into one JSON object. RecordFrame() keeps running
 * totals, Build() gives them their keys and then lets the contributors add theirs, and Write()
 * saves what Build() returns.
 */
#include "RunReport.h"

#include <sys/resource.h>

#include <fstream>

#include "engine/core/Log.h"

namespace tinkerlight {
namespace {

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace

// A call with 6 ms and 2 steps counts as two frames: alone it gives an average of 3 ms, but a
// maximum of 6 ms.
void RunReport::RecordFrame(double milliseconds, int steps, bool drawn) {
  frames_ += static_cast<std::uint64_t>(steps);
  drawnFrames_ += drawn ? 1 : 0;
  totalMs_ += milliseconds;
  maxMs_ = std::max(maxMs_, milliseconds);
}

nlohmann::ordered_json RunReport::Build(const std::string& scene, int exitCode, const std::string& failure) const {
  nlohmann::ordered_json report;
  report["frames"] = frames_;
  report["drawn_frames"] = drawnFrames_;
  report["scene"] = scene;
  report["average_frame_ms"] = averageFrameMs();
  report["max_frame_ms"] = maxMs_;
  report["first_frame_ms"] = firstFrameMs_;
  report["peak_memory_mb"] = PeakMemoryMb();
  report["exit_code"] = exitCode;
  if (!failure.empty()) report["failure"] = failure;
  // Contributors run last on the same object, so a key they set again replaces the value above.
  for (const Contributor& contributor : contributors_) contributor(report);
  return report;
}

bool RunReport::Write(const std::filesystem::path& file, const std::string& scene, int exitCode,
                      const std::string& failure) const {
  std::ofstream out(file, std::ios::trunc);
  out << Build(scene, exitCode, failure).dump(2) << '\n';
  // A file that would not open leaves the stream failed, which this test catches.
  if (!out) {
    engine::Log::Errorf("[Report] cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace tinkerlight
