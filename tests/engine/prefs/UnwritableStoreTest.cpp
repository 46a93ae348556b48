// A store that cannot be written: what it still shows, why it says it
// cannot save, and how it keeps and retries its changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ReadOnlyPath.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

using engine::PreferencesStore;
using engine::StoreTrouble;
namespace fs = std::filesystem;

namespace {

// A full disk, as SQLite meets it: no page past the limit can be added.
class PageLimit {
 public:
  // The limit travels through an environment variable and so holds for the whole process while
  // this object lives. A value already set is replaced.
  explicit PageLimit(int pages) { setenv("TINKERLIGHT_PREFS_PAGE_LIMIT", std::to_string(pages).c_str(), 1); }
  ~PageLimit() { unsetenv("TINKERLIGHT_PREFS_PAGE_LIMIT"); }
  // A copy would lift the limit as soon as it was destroyed, while the original was still meant to
  // hold it.
  PageLimit(const PageLimit&) = delete;
  PageLimit& operator=(const PageLimit&) = delete;
};

class UnwritableStoreTest : public ::testing::Test {
 protected:
  // Writes to whatever file_ names at the time, so a test that changes the path must do so first.
  // The store is closed on return; left open, it would make the next one report the file as in
  // use.
  void SaveAGame() {
    auto store = PreferencesStore::Open(file_);
    store->SetInt("REPAIR_IsStart", 1);
    store->SetString("REPAIR_NAME", "TAFO");
    ASSERT_TRUE(store->Flush());
  }

  // Runs the end of `steps` steps, as the frame loop does.
  static void Steps(PreferencesStore& store, int steps) {
    for (int i = 0; i < steps; ++i) store.FlushAtEndOfStep();
  }

  // The order of these three matters, as each path is built from the member above it. Derived
  // tests may set the paths anew.
  testing_support::TempDir dir_;
  fs::path folder_ = dir_.path() / "data";
  fs::path file_ = folder_ / "prefs.sqlite";
};

TEST_F(UnwritableStoreTest, AFullDiskKeepsTheChangesTellsWhyAndRetriesUntilThereIsRoom) {
  SaveAGame();
  std::unique_ptr<PreferencesStore> store;
  {
    // Needed only while the store opens: the limit stays with that store after the variable is
    // gone, as the failing flush below shows.
    const PageLimit full(2);  // the file as it is: the rows of a long memo find no room
    store = PreferencesStore::Open(file_);
  }
  ASSERT_EQ(store->trouble(), nullptr) << "opening needs no new page";
  // About five pages of 4096 bytes, far more than the limit leaves.
  store->SetString("REPAIR_Memo_0", std::string(20'000, 'm'));
  store->RequestFlush();
  engine::LogCapture log;
  Steps(*store, 1);

  ASSERT_NE(store->trouble(), nullptr);
  EXPECT_EQ(store->trouble()->kind, StoreTrouble::Kind::DiskFull) << store->trouble()->detail;
  EXPECT_EQ(store->trouble()->folder, folder_);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(store->GetString("REPAIR_Memo_0").size(), 20'000u) << "the game goes on with the change";
  EXPECT_EQ(log.Count("they stay pending"), 1u);

  // Just enough steps for the retry to fall on the last of them. With fewer, the unchanged log
  // count would prove nothing.
  Steps(*store, PreferencesStore::kRetrySteps);
  EXPECT_EQ(log.Count("they stay pending"), 1u) << "a retry that meets the same obstacle is not logged again";
  EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST_F(UnwritableStoreTest, ARetryWritesThePendingChangesOnceTheFileCanBeWrittenAgain) {
  // Creates the folder under the store's own file name and puts another inside it, so that it is
  // not empty.
  fs::create_directories(file_ / "in-the-way");  // a folder where the file belongs
  auto store = PreferencesStore::Open(file_);
  ASSERT_NE(store->trouble(), nullptr);
  EXPECT_EQ(store->trouble()->kind, StoreTrouble::Kind::NotAFile);
  store->SetInt("REPAIR_SE", 3);
  store->RequestFlush();
  Steps(*store, 1);
  EXPECT_TRUE(store->HasUnsavedChanges());

  fs::remove_all(file_);
  // The wait counts from the failed flush. Removing the obstacle does not shorten it: one step
  // before its end the change is still pending, and the next step writes it and clears both the
  // trouble and the request.
  Steps(*store, PreferencesStore::kRetrySteps - 1);
  EXPECT_TRUE(store->HasUnsavedChanges()) << "retries wait their time";
  Steps(*store, 1);
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(store->trouble(), nullptr);
  EXPECT_FALSE(store->flushRequested());
  // Closed first, since a second store on a file in use cannot save. Reading through a new one
  // shows that the value reached the disk and was not just in memory.
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(file_)->GetInt("REPAIR_SE"), 3);
}

struct ReadOnlyCase {
  const char* name;
  bool wholeFolder;  // else only the file
  const char* folderName;
};

// Runs the same expectations with only the file read-only and with its whole folder read-only, on
// top of the paths and helpers of the base fixture.
class ReadOnlyStoreTest : public UnwritableStoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyStoreTest, StillShowsTheSavedGameAndSaysItCannotKeepProgress) {
  // The paths are set before the game is saved, and the game is saved before the path is locked.
  // In any other order there would be no saved game to show.
  folder_ = dir_.path() / GetParam().folderName;
  file_ = folder_ / "prefs.sqlite";
  SaveAGame();
  const testing_support::ReadOnlyPath readOnly(GetParam().wholeFolder ? folder_ : file_);
  if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a path read-only";

  auto store = PreferencesStore::Open(file_);

  EXPECT_EQ(store->GetInt("REPAIR_IsStart"), 1);
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "TAFO");
  ASSERT_NE(store->trouble(), nullptr);
  EXPECT_EQ(store->trouble()->kind, StoreTrouble::Kind::ReadOnly) << store->trouble()->detail;
  EXPECT_TRUE(store->recoveredFrom().empty()) << "an intact file is never moved aside";
  store->SetString("REPAIR_NAME", "KOVA");
  // The change is held and reported as unsaved, not dropped.
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(store->HasUnsavedChanges());
}

// The odd folder name holds characters with a meaning in a URI. Passed to SQLite in one without
// encoding, the path would end at the # or the ?, and %20 would turn into a space.
INSTANTIATE_TEST_SUITE_P(Paths, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"File", false, "data"}, ReadOnlyCase{"Folder", true, "data"},
                                           ReadOnlyCase{"FolderNamedLikeAnAddress", true, "saves #1?x=%20"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Whichever store opens first owns the writing. The second reads the saved values but is refused
// for as long as it exists, even after the first has closed, because it would put older values
// over newer ones.
TEST_F(UnwritableStoreTest, ASecondStoreOnTheSameFileShowsItButNeverWritesOverIt) {
  SaveAGame();
  auto first = PreferencesStore::Open(file_);
  ASSERT_EQ(first->trouble(), nullptr);

  auto second = PreferencesStore::Open(file_);
  EXPECT_EQ(second->GetString("REPAIR_NAME"), "TAFO");
  ASSERT_NE(second->trouble(), nullptr);
  EXPECT_EQ(second->trouble()->kind, StoreTrouble::Kind::InUse);
  second->SetString("REPAIR_NAME", "LOST");
  EXPECT_FALSE(second->Flush());

  first->SetInt("REPAIR_SE", 2);
  EXPECT_TRUE(first->Flush()) << "the first keeps saving";
  first.reset();
  EXPECT_FALSE(second->Flush()) << "nor does it write once the first is gone: its view of the game is older";
  // Closing it with a change still pending must not write that change either, which the reopened
  // store confirms by still showing the first name.
  second.reset();
  auto reopened = PreferencesStore::Open(file_);
  EXPECT_EQ(reopened->GetString("REPAIR_NAME"), "TAFO");
  EXPECT_EQ(reopened->GetInt("REPAIR_SE"), 2);
}

TEST_F(UnwritableStoreTest, TheJournalIsFoldedBackDuringPlay) {
  auto store = PreferencesStore::Open(file_);
  for (int step = 0; step < 300; ++step) {
    store->SetInt("REPAIR_BGM", step % 8);
    // Differs in every step, so each flush has something new to write.
    store->SetInt("REPAIR_PlayTime", step * 1000);
    ASSERT_TRUE(store->Flush());
  }
  // SQLite keeps its write-ahead log beside the database under this suffix. It is measured while
  // the store is open, as closing the last connection normally folds the log back and removes it.
  // No log at all counts as size 0.
  const fs::path wal = file_.string() + "-wal";
  const auto walSize = fs::exists(wal) ? fs::file_size(wal) : 0;
  EXPECT_LT(walSize, 200'000u) << "each flush adds a page; 300 of them were 1.2 MB";
}

}  // namespace
