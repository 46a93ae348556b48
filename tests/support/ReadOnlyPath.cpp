/*
 * Blocks writing to a path on construction and undoes it on destruction. The effective user
 * decides between chattr and permission bits, and immutable_ tells the destructor which one to
 * reverse.
 */
#include "ReadOnlyPath.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {
namespace {

bool Chattr(const char* flag, const std::filesystem::path& path) {
  const std::string command = std::string("chattr ") + flag + " '" + path.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(std::filesystem::path path) : path_(std::move(path)) {
  if (geteuid() == 0) {
    immutable_ = Chattr("+i", path_);
    // Success of chattr is not enough: access() must also refuse writing. immutable_ stays set
    // either way, so the attribute is removed later.
    made_ = immutable_ && access(path_.c_str(), W_OK) != 0;
    return;
  }
  std::error_code error;
  // Saved before the change, so the destructor can restore the exact bits.
  before_ = std::filesystem::status(path_, error).permissions();
  std::filesystem::permissions(path_,
                               std::filesystem::perms::all & ~std::filesystem::perms::owner_write &
                                   ~std::filesystem::perms::group_write & ~std::filesystem::perms::others_write,
                               error);
  made_ = !error && access(path_.c_str(), W_OK) != 0;
}

ReadOnlyPath::~ReadOnlyPath() {
  if (immutable_) {
    Chattr("-i", path_);
    return;
  }
  std::error_code error;
  std::filesystem::permissions(path_, before_, error);
}

}  // namespace testing_support
