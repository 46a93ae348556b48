#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A fresh directory under the system temp folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The project's source folder (tests read authored content from it).
std::filesystem::path SourceDir();

}  // namespace testing_support
