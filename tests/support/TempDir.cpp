/*
 * Gives tests a directory under a random, unused name that is removed with its object, and finds
 * the source tree from an environment variable or the working directory.
 */
#include "TempDir.h"

#include <cstdlib>
#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device device;
  std::mt19937_64 rng(device());
  const auto base = std::filesystem::temp_directory_path();
  do {
    path_ = base / ("tinkerlight-test-" + std::to_string(rng()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path SourceDir() {
  const char* dir = std::getenv("TINKERLIGHT_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace testing_support
