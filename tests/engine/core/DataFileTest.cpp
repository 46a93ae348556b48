// The game reads its data files whole; what is no regular file, or larger than any data file, is
// refused before reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/DataFile.h"

namespace {

TEST(DataFileTest, ReadsARegularFileWhole) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "states.json";
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // read. The "end" after 200000 bytes would be missing if the tail were lost, and makes the size
  // 200003.
  std::ofstream(file, std::ios::binary) << std::string(200000, 'x') << "end";
  std::string error;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->size(), 200003u);
  EXPECT_TRUE(text->ends_with("end"));
}

TEST(DataFileTest, RefusesWhatCannotBeReadWholeSayingWhy) {
  testing_support::TempDir dir;
  const auto large = dir.path() / "large.json";
  // One byte over the limit of 100 used below, the smallest size that must be refused.
  std::ofstream(large, std::ios::binary) << std::string(101, 'x');
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  for (const Case& bad : {Case{"/dev/zero", "is not a regular file (a folder, device or pipe is never read)"},
                          Case{dir.path(), "is not a regular file (a folder, device or pipe is never read)"},
                          Case{dir.path() / "none.json", "cannot be read"},
                          Case{large, "holds 101 bytes, more than the 100 bytes such a file may hold"}}) {
    SCOPED_TRACE(bad.path.string());
    std::string error;
    EXPECT_FALSE(engine::ReadDataFile(bad.path, 100, &error));
    EXPECT_EQ(error, bad.reason);
    // Cleared so that the next check cannot pass on the text left by ReadDataFile; CheckDataFile
    // has to give the same reason by itself.
    error.clear();
    EXPECT_FALSE(engine::CheckDataFile(bad.path, 100, &error));
    EXPECT_EQ(error, bad.reason);
  }
}

}  // namespace
