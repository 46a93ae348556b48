/*
 * Damages preference files in several ways and checks that opening one moves it aside, logs why
 * and starts an empty store in its place. Each DamageCase supplies a function that builds the bad
 * file and a phrase the warning must contain. The shared test then compares the moved file with a
 * copy of its bytes taken beforehand and proves the new store usable by writing, closing and
 * reopening it. The last two tests cover the journal file and the naming of moved files.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

using engine::PreferencesStore;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Works on the file through its own connection, past the store's checks. A failed ASSERT leaves
// this helper but does not stop the test that called it.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store with enough rows to span many pages, closed cleanly.
void WriteLargeStore(const fs::path& file) {
  auto store = PreferencesStore::Open(file);
  // 400 values of 300 characters make 120,000 bytes of text, far more than one database page
  // holds.
  for (int i = 0; i < 400; ++i) store->SetString("REPAIR_Memo_" + std::to_string(i), std::string(300, 'x'));
  ASSERT_TRUE(store->Flush());
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const char* reason;  // part of the logged explanation
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  testing_support::TempDir dir_;
  fs::path file_ = dir_.path() / "prefs.sqlite";
};

TEST_P(DamagedStoreTest, IsMovedAsideReportedAndReplacedByAFreshStore) {
  GetParam().damage(file_);
  // Has to be read before Open, which moves the file away and puts a new one at the same path.
  const std::string original = ReadBytes(file_);
  engine::LogCapture log;

  auto store = PreferencesStore::Open(file_);

  const fs::path moved = store->recoveredFrom();
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(moved.parent_path(), file_.parent_path());
  EXPECT_TRUE(moved.filename().string().starts_with("prefs.sqlite.damaged-")) << moved;
  EXPECT_EQ(ReadBytes(moved), original) << "the damaged file is kept byte for byte";
  bool reported = false;
  for (const auto& line : log.Lines()) {
    // One single line must hold all three parts: the word "damaged", the new path and the case's
    // reason.
    reported |= line.find("damaged") != std::string::npos && line.find(moved.string()) != std::string::npos &&
                line.find(GetParam().reason) != std::string::npos;
  }
  EXPECT_TRUE(reported) << "the warning names the reason and where the file went";

  // The large-store cases did contain this key, so its absence shows that no old rows were carried
  // over.
  EXPECT_FALSE(store->HasKey("REPAIR_Memo_0"));
  store->SetString("REPAIR_NAME", "KOVA");
  ASSERT_TRUE(store->Flush());
  store.reset();
  auto reopened = PreferencesStore::Open(file_);
  EXPECT_EQ(reopened->GetString("REPAIR_NAME"), "KOVA");
  // The replacement is a sound store, so a second open must not report a recovery.
  EXPECT_TRUE(reopened->recoveredFrom().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a') + "not a database"); },
                   "not a database"},
        DamageCase{"ForeignTable",
                   [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); },
                   "it holds scores instead of the preferences table"},
        DamageCase{
            "WrongColumns",
            [](const fs::path& f) { RunSql(f, "CREATE TABLE preferences(k TEXT, v TEXT); PRAGMA user_version = 1;"); },
            "columns k, v"},
        DamageCase{"OddValue",
                   [](const fs::path& f) {
                     { PreferencesStore::Open(f); }
                     // The store was opened and closed just before to create its real table. The
                     // value 2.5 is neither an integer nor a text, so the schema is right and just
                     // this row is wrong.
                     RunSql(f, "INSERT INTO preferences VALUES('REPAIR_SE', 2.5);");
                   },
                   "REPAIR_SE"},
        DamageCase{"WrongFreelistCount",
                   [](const fs::path& f) {
                     WriteLargeStore(f);
                     // Bytes 36-39 of the header count the free pages; the rows still read.
                     std::string bytes = ReadBytes(f);
                     // The header stores the count as a big-endian number, here 3. The length 4 is
                     // passed explicitly because the literal starts with zero bytes and would
                     // otherwise end up empty.
                     bytes.replace(36, 4, std::string("\0\0\0\x03", 4));
                     WriteBytes(f, bytes);
                   },
                   "freelist"},
        DamageCase{"Truncated",
                   [](const fs::path& f) {
                     WriteLargeStore(f);
                     // Keeps the header and the first half of the pages, so the file still looks
                     // like a database but refers to pages that are gone.
                     fs::resize_file(f, fs::file_size(f) / 2);
                   },
                   "malformed"}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

TEST(DamagedStoreJournalTest, TheJournalMovesWithTheDamagedFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  WriteBytes(file, std::string(4096, '\x01'));
  // SQLite looks for a journal under the database name plus "-wal". Left behind, it would sit next
  // to the fresh store and be taken for its own.
  WriteBytes(fs::path(file.string() + "-wal"), std::string(64, '\x02'));

  auto store = PreferencesStore::Open(file);

  ASSERT_FALSE(store->recoveredFrom().empty());
  // The journal keeps its suffix behind the new name, so the moved pair still belongs together.
  EXPECT_EQ(ReadBytes(fs::path(store->recoveredFrom().string() + "-wal")), std::string(64, '\x02'));
  store->SetInt("REPAIR_SE", 1);
  EXPECT_TRUE(store->Flush());
}

TEST(DamagedStoreJournalTest, ASecondDamageInTheSameSecondGetsItsOwnName) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite";
  WriteBytes(file, "first");
  // The temporary store is destroyed at the end of this statement, so the file is closed before it
  // is overwritten. The path is copied out in time.
  const fs::path first = PreferencesStore::Open(file)->recoveredFrom();
  WriteBytes(file, "second");
  const fs::path second = PreferencesStore::Open(file)->recoveredFrom();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  // Both opens run back to back, so a name made from the time in seconds would not be enough. The
  // second move must not overwrite the first file.
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(first), "first");
  EXPECT_EQ(ReadBytes(second), "second");
}

}  // namespace
