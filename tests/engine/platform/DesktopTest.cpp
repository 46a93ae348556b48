/*
 * Checks what Desktop agrees to hand to the system's opener and how it writes a path as a file
 * address. The refusal tests count log lines as well as return values, so each refused call must
 * leave exactly one message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"

TEST(DesktopTest, RefusesAddressesThatAreNotWebPages) {
  // Must exist before the first call, since it collects only what is logged while it lives.
  engine::LogCapture log;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "", "HTTPS//x"}) {
    EXPECT_FALSE(engine::Desktop::OpenUrl(url)) << url;
  }
  EXPECT_EQ(log.Count("refusing to open"), 5u);
}

// Only the game's own files reach the desktop's opener: nothing relative,
// missing or of the wrong kind is handed on (none of these launches anything).
TEST(DesktopTest, RefusesPathsThatAreNotAnExistingFileOrFolderOfTheirKind) {
  engine::LogCapture log;
  const testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "image.png";
  // The unnamed stream closes at the end of the statement, so the image is complete on disk before
  // the checks. Without a real file, the folder check below would pass merely because the path is
  // missing.
  std::ofstream(file) << "png";
  EXPECT_FALSE(engine::Desktop::OpenFile("image.png")) << "relative";
  EXPECT_FALSE(engine::Desktop::OpenFile(dir.path() / "missing.png")) << "missing";
  EXPECT_FALSE(engine::Desktop::OpenFile(dir.path())) << "a folder is no file";
  EXPECT_FALSE(engine::Desktop::OpenFolder(file)) << "a file is no folder";
  EXPECT_FALSE(engine::Desktop::OpenFolder("relative/folder")) << "relative";
  EXPECT_EQ(log.Count("refusing to open"), 5u);
}

// The percent sign is encoded too, or a folder really called "%41" would be read back as "A".
// Slashes, dots, hyphens and tildes stay as they are, dot segments are resolved first, and other
// characters are written byte by byte in UTF-8, three bytes for each kana here. The paths need not
// exist.
TEST(DesktopTest, FileAddressesEncodeEveryCharacterThatCouldReadAsSyntax) {
  const struct {
    const char* path;
    const char* url;
  } cases[] = {
      {"/home/kova/.local/share/tinkerlight/image.png", "file:///home/kova/.local/share/tinkerlight/image.png"},
      {"/tmp/a b/image.png", "file:///tmp/a%20b/image.png"},
      {"/tmp/x;rm -rf ~/$(id)`&|'\"/i.png", "file:///tmp/x%3Brm%20-rf%20~/%24%28id%29%60%26%7C%27%22/i.png"},
      {"/tmp/%41#?/i.png", "file:///tmp/%2541%23%3F/i.png"},
      {"/tmp/./d/../e/i.png", "file:///tmp/e/i.png"},
      {"/tmp/ゲーム/i.png", "file:///tmp/%E3%82%B2%E3%83%BC%E3%83%A0/i.png"},
  };
  for (const auto& row : cases) EXPECT_EQ(engine::Desktop::FileUrl(row.path), row.url) << row.path;
}
