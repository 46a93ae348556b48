/*
 * Keeps running totals while the game runs and turns them into a JSON report when it ends.
 * RecordFrame only adds to the sums. Build reads them, asks the system for the peak memory and
 * hands the report to each contributor, and Write saves the result as text.
 */
#include "RunReport.h"

#include <sys/resource.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace tinkerlight {
namespace {

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace

void RunReport::RecordFrame(double milliseconds, int steps, bool drawn) {
  // Counts game steps, not displayed frames, and averageFrameMs divides by it: two frames of 6 ms
  // that ran 1 and 2 steps average 4 ms.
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
  // Contributors run last, in the order they were added, so a key they set again replaces the
  // value above.
  for (const Contributor& contributor : contributors_) contributor(report);
  return report;
}

std::string RunReport::Write(const std::filesystem::path& file, const std::string& scene, int exitCode,
                             const std::string& failure) const {
  // Any of its strings may hold what a script or a player typed: bytes that
  // are not UTF-8 are written as U+FFFD rather than ending the program.
  const std::string text =
      Build(scene, exitCode, failure).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::ofstream out(file, std::ios::trunc);
  out << text << '\n';
  // Closing flushes what is still buffered, so a write that fails only now is seen by the check
  // below.
  out.close();
  if (!out.fail()) return {};
  return "cannot write the report to " + file.string() + ": " +
         std::error_code(errno, std::generic_category()).message();
}

}  // namespace tinkerlight
