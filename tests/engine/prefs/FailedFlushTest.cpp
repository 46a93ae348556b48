/*
 * Makes flushes fail and checks that the store keeps its changes, reports the failure and leaves
 * the file as it was. Failures come from a second connection holding the write lock, from an SQL
 * trigger that refuses a row, and from paths that cannot be opened. Reads keep answering from
 * memory meanwhile. Where the obstacle goes away, the next flush must write everything that was
 * pending.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

using engine::PreferencesStore;
namespace fs = std::filesystem;

namespace {

// Another connection holding the write lock: our flush cannot start its
// transaction (as with a second copy of the game writing the same store).
class WriteLock {
 public:
  explicit WriteLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    // IMMEDIATE takes the write lock now, while a plain BEGIN would wait for the first write and
    // block nobody.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~WriteLock() { Release(); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  // May be called early and again by the destructor: the null check makes the second call do
  // nothing.
  void Release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(FailedFlushTest, KeepsTheChangesForTheNextFlush) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  auto store = PreferencesStore::Open(file);
  store->SetInt("REPAIR_Rock00_DelRock", 1);
  ASSERT_TRUE(store->Flush());

  WriteLock lock(file);
  // One change and one deletion are pending together, because a retry has to repeat both kinds.
  store->SetInt("REPAIR_SE", 2);
  store->DeleteKey("REPAIR_Rock00_DelRock");
  engine::LogCapture log;
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(log.Contains("they stay pending"));
  // The failed flush must not roll back what the running program sees.
  EXPECT_EQ(store->GetInt("REPAIR_SE"), 2);

  lock.Release();
  EXPECT_TRUE(store->Flush());
  // The store is closed and opened again so that the following values come from the file and not
  // from memory.
  store.reset();
  auto reopened = PreferencesStore::Open(file);
  EXPECT_EQ(reopened->GetInt("REPAIR_SE"), 2);
  EXPECT_FALSE(reopened->HasKey("REPAIR_Rock00_DelRock"));
}

TEST(FailedFlushTest, AFlushThatFailsHalfwayWritesNothing) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  auto store = PreferencesStore::Open(file);
  ASSERT_TRUE(store->Flush());
  // Another connection refuses any insert into a table that already has a row:
  // the first value of the flush goes in, the second is refused.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // ABORT undoes the refused insert but leaves earlier ones in the open transaction. The first
  // value vanishes only if the flush rolls back as a whole.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER second_insert BEFORE INSERT ON preferences "
                         "WHEN (SELECT count(*) FROM preferences) > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);

  // Two values are needed: the first insert finds 0 rows and passes, the second finds 1 and is
  // refused.
  store->SetInt("REPAIR_SE", 2);
  store->SetInt("REPAIR_BGM", 3);
  EXPECT_FALSE(store->Flush());

  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM preferences", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 0) << "the file holds neither value";
  // The statement must be finalised first, since sqlite3_close refuses to close a connection with
  // open statements.
  sqlite3_finalize(count);
  sqlite3_close(other);
}

TEST(FailedFlushTest, AFailedDeleteAllIsRetriedAsAWhole) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  auto store = PreferencesStore::Open(file);
  store->SetInt("a", 1);
  store->SetInt("b", 1);
  ASSERT_TRUE(store->Flush());
  {
    WriteLock lock(file);
    // The clearing and the later value fail together. If the retry wrote just the value, "a" and
    // "b" would still be in the file.
    store->DeleteAll();
    store->SetInt("REPAIR_BGM", 4);
    EXPECT_FALSE(store->Flush());
  }
  // The lock was released at the end of the block, so this flush can go through.
  ASSERT_TRUE(store->Flush());
  store.reset();
  auto reopened = PreferencesStore::Open(file);
  EXPECT_FALSE(reopened->HasKey("a"));
  EXPECT_FALSE(reopened->HasKey("b"));
  EXPECT_EQ(reopened->GetInt("REPAIR_BGM"), 4);
}

TEST(FailedFlushTest, AStoreHeldByAnotherWriterAtOpenStillShowsItsValues) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  {
    auto store = PreferencesStore::Open(file);
    store->SetString("REPAIR_NAME", "TAFO");
    ASSERT_TRUE(store->Flush());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The journal mode is stored in the file, so this takes it out of WAL and forces the next open
  // to switch back. Leaving WAL needs the file to itself, which is why the first store was closed
  // by its block.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  WriteLock lock(file);  // the switch to WAL needs the lock it holds
  engine::LogCapture log;

  auto store = PreferencesStore::Open(file);

  EXPECT_TRUE(log.Contains("will not be saved"));
  // A locked store is healthy and must stay in place instead of being moved aside as damaged.
  EXPECT_TRUE(store->recoveredFrom().empty());
  // The lock keeps out writers but not readers, so the saved value can still be loaded.
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "TAFO");
  store->SetString("REPAIR_NAME", "KOVA");
  EXPECT_FALSE(store->Flush());
}

struct BlockedCase {
  const char* name;
  // Makes `file` impossible to open, returns what must be left untouched.
  fs::path (*block)(const fs::path& file);
};

class UnopenableStoreTest : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(UnopenableStoreTest, WorksInMemoryAndReportsEveryFlushAsFailed) {
  testing_support::TempDir dir;
  // The "data" folder does not exist yet, so each case decides what stands in its place.
  const fs::path file = dir.path() / "data" / "prefs.sqlite";
  const fs::path obstacle = GetParam().block(file);
  engine::LogCapture log;

  auto store = PreferencesStore::Open(file);

  EXPECT_TRUE(log.Contains("will not be saved"));
  EXPECT_TRUE(store->recoveredFrom().empty()) << "an obstacle is not a damaged store";
  // Open must not clear its way by deleting or moving whatever blocks the path.
  EXPECT_TRUE(fs::exists(obstacle));
  store->SetString("REPAIR_NAME", "KOVA");
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "KOVA");
  EXPECT_FALSE(store->Flush());
  // A failed flush must not drop its changes, or this one would have nothing to write and succeed.
  EXPECT_FALSE(store->Flush()) << "still pending";
  EXPECT_TRUE(log.Contains("they stay pending"));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnopenableStoreTest,
                         ::testing::Values(BlockedCase{"FolderInPlaceOfTheFile",
                                                       [](const fs::path& file) {
                                                         // The folder has content, so it could not be removed
                                                         // as an empty one either.
                                                         fs::create_directories(file / "inside");
                                                         return file / "inside";
                                                       }},
                                           BlockedCase{"FileInPlaceOfTheFolder",
                                                       [](const fs::path& file) {
                                                         // A plain file where the parent folder belongs, so
                                                         // that folder cannot be created.
                                                         std::ofstream(file.parent_path()) << "not a folder";
                                                         return file.parent_path();
                                                       }}),
                         [](const ::testing::TestParamInfo<BlockedCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
