// The build's JSON compactor, run on damaged sources as the build would run it: it refuses them with a
// message naming the file instead of crashing or reading for ever.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  std::string errors;
};

class CompactJsonToolTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Runs the tool through the shell, with each path in single quotes so that spaces do not split
  // it. Its error output goes to a file, which is read back once the tool has ended.
  ToolRun Compact(const std::filesystem::path& in) {
    const auto errors = dir.path() / "stderr.txt";
    const std::string command = std::string("'") + TINKERLIGHT_COMPACT_JSON + "' '" + in.string() + "' '" +
                                out.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    std::ostringstream text;
    text << std::ifstream(errors).rdbuf();
    // The value from std::system is a wait status and must be decoded to give the exit code. A
    // process ended by a signal has none and yields -1, so a crash cannot pass for the 1 of a
    // refusal.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
  }

  std::string Output() {
    std::ostringstream text;
    text << std::ifstream(out).rdbuf();
    return text.str();
  }

  testing_support::TempDir dir;
  // Built from dir, so it must be declared after it. The fixture does not create the folder "out";
  // a successful run has to.
  std::filesystem::path out = dir.path() / "out" / "world.json";
};

TEST_F(CompactJsonToolTest, WritesTheDocumentWithoutLayoutKeepingTheKeysInOrder) {
  const ToolRun run = Compact(Write("world.json", "{\n  \"b\": [1, 2],\n  \"a\": {\"c\": \"x y\"}\n}\n"));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Output(), "{\"b\":[1,2],\"a\":{\"c\":\"x y\"}}\n");
}

TEST_F(CompactJsonToolTest, RefusesDeepNestingInsteadOfCrashing) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const auto file = Write("deep.json", deep);
  const ToolRun run = Compact(file);
  EXPECT_EQ(run.exitCode, 1) << "a crash is no exit";
  EXPECT_EQ(run.errors, file.string() + ": nests lists and objects 100000 deep; at most 64 are allowed\n");
  // Checked before the second run below, which succeeds and writes this file.
  EXPECT_FALSE(std::filesystem::exists(out));

  // Brackets inside texts are no nesting.
  const ToolRun texts = Compact(Write("texts.json", "{\"a\": \"" + deep + "\"}"));
  EXPECT_EQ(texts.exitCode, 0) << texts.errors;
}

TEST_F(CompactJsonToolTest, RefusesWhatIsNoRegularFileOrNoJson) {
  for (const auto& [source, reason] :
       {std::pair{std::filesystem::path("/dev/zero"), "is not a regular file"},
        std::pair{dir.path(), "is not a regular file"}, std::pair{dir.path() / "none.json", "cannot be read"},
        std::pair{Write("bad.json", "{ nope"), "is not valid JSON"}}) {
    SCOPED_TRACE(source.string());
    const ToolRun run = Compact(source);
    EXPECT_EQ(run.exitCode, 1);
    // rfind with position 0 matches only at the start, so the message may go on after the reason.
    EXPECT_EQ(run.errors.rfind(source.string() + ": " + reason, 0), 0u) << run.errors;
  }
}

TEST_F(CompactJsonToolTest, RefusesASourceLargerThanAnyAuthoredOne) {
  const auto file = dir.path() / "huge.json";
  // Extends the two-byte file with zero bytes to 16 * 1048576 + 1 = 16777217 bytes, one past the
  // limit. The padded text would be no valid JSON either, so the message expected below also shows
  // that the size is judged first.
  std::filesystem::resize_file(Write("huge.json", "[]"), (std::uintmax_t{16} << 20) + 1);
  const ToolRun run = Compact(file);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, file.string() + ": is larger than the 16 MB a source may hold\n");
}

}  // namespace
