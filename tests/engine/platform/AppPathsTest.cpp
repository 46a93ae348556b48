/*
 * Sets environment variables for the length of a test and checks which data, config and state
 * folders AppPaths resolves from them, or from an explicit root.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/AppPaths.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied because setenv may invalidate what
  // getenv returned, while the name is kept as a bare pointer and must outlive the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(AppPathsTest, FollowsXdgVariablesAndTheirDefaults) {
  ScopedEnv home("HOME", "/home/kova");
  ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  // The state path is relative and gets ignored in favour of the default below HOME, just like the
  // unset config variable.
  ScopedEnv state("XDG_STATE_HOME", "relative/ignored");
  const auto paths = engine::AppPaths::Resolve("tinkerlight");
  EXPECT_EQ(paths.data, "/xdg/data/tinkerlight");
  EXPECT_EQ(paths.config, "/home/kova/.config/tinkerlight");
  EXPECT_EQ(paths.state, "/home/kova/.local/state/tinkerlight");
}

TEST(AppPathsTest, ARootHoldsEverything) {
  // With a root given, the application name is not appended and logs get their own subfolder.
  const auto paths = engine::AppPaths::Resolve("tinkerlight", std::filesystem::path("/tmp/run1"));
  EXPECT_EQ(paths.data, "/tmp/run1");
  EXPECT_EQ(paths.config, "/tmp/run1");
  EXPECT_EQ(paths.state, "/tmp/run1/logs");
}
