#pragma once
#include <filesystem>

namespace testing_support {

// Makes a file or folder impossible to write for as long as this lives: its
// write bits go, and where the tests run as root (who ignores them) it is
// marked immutable (chattr +i) instead. made() is false where neither works
// (a file system without the attribute); the test then has nothing to test.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(std::filesystem::path path);
  ~ReadOnlyPath();
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  bool made() const { return made_; }

 private:
  std::filesystem::path path_;
  std::filesystem::perms before_{};
  bool immutable_ = false;
  bool made_ = false;
};

}  // namespace testing_support
