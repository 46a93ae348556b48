/*
 * Writes preferences, closes the store and opens the same file again to see what was really saved.
 * Changes stay in memory until Flush, and destroying a store drops what was not flushed. The inner
 * blocks in the tests matter for this reason: each one ends a session before the next Reopen reads
 * the file. One test ends its session by killing a child process, and the last two use a store
 * without a file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesStore.h"

using engine::PreferencesStore;

namespace {

class PreferencesStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PreferencesStore> Reopen() { return PreferencesStore::Open(file_); }

  testing_support::TempDir dir_;
  // Neither folder exists beforehand, so Open has to create both levels.
  std::filesystem::path file_ = dir_.path() / "nested" / "folder" / "prefs.sqlite";
};

TEST_F(PreferencesStoreTest, FlushedValuesSurviveReopenInMissingFolders) {
  {
    auto store = Reopen();
    store->SetInt("REPAIR_SE", 3);
    // The largest 32-bit signed value, which must come back without wrapping.
    store->SetInt("REPAIR_PlayTime", 2147483647);
    store->SetInt("negative", -5);
    store->SetString("REPAIR_NAME", "KOVA");
    store->SetString("empty", "");
    EXPECT_TRUE(store->Flush());
  }
  EXPECT_TRUE(std::filesystem::exists(file_));
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("REPAIR_SE"), 3);
  EXPECT_EQ(store->GetInt("REPAIR_PlayTime"), 2147483647);
  EXPECT_EQ(store->GetInt("negative"), -5);
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "KOVA");
  EXPECT_TRUE(store->HasKey("empty"));
  // An empty text is a stored value, so the default is not returned for it.
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_TRUE(store->recoveredFrom().empty());
}

TEST_F(PreferencesStoreTest, KeysAndValuesWithQuotesAndUnicodeAreStoredVerbatim) {
  // Quotes, SQL fragments and parameter marks would break or change a statement pasted together
  // from text. They come back unchanged if keys and values are bound as data.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"it's", "a \"quoted\" value"},
      {"'); DROP TABLE preferences; --", "x'); DELETE FROM preferences; --"},
      {"名前", "ＴＡＦＯ"},
      {"memo\n\t🙂", "{\"Lines\":[]}"},
      {"%s?1:key", "?2"},
  };
  {
    auto store = Reopen();
    for (const auto& [key, value] : cases) store->SetString(key, value);
    ASSERT_TRUE(store->Flush());
  }
  auto store = Reopen();
  for (const auto& [key, value] : cases) EXPECT_EQ(store->GetString(key), value) << key;
  // This is the first character of a stored key, and a lookup has to match the whole key.
  EXPECT_FALSE(store->HasKey("名"));
}

TEST_F(PreferencesStoreTest, ChangesReachTheDiskOnlyThroughFlush) {
  {
    auto store = Reopen();
    store->SetInt("flushed", 1);
    ASSERT_TRUE(store->Flush());
    // Changes a key that is already on disk, so the reopened store must show the old 1 and not the
    // 2.
    store->SetInt("flushed", 2);
    store->SetInt("pending", 1);
    EXPECT_EQ(store->GetInt("pending"), 1) << "reads see unflushed values";
  }
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("flushed"), 1);
  EXPECT_FALSE(store->HasKey("pending"));
}

TEST_F(PreferencesStoreTest, DeletesArePersistedByFlush) {
  {
    auto store = Reopen();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("a");
    // Deleting an unknown key is no error and must not make the flush fail.
    store->DeleteKey("never-there");
    ASSERT_TRUE(store->Flush());
  }
  {
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // Not flushed: the next session still has b and c.
  }
  {
    auto store = Reopen();
    EXPECT_TRUE(store->HasKey("b"));
    // The order counts: the clearing has to be written before the new value, or it would remove
    // that as well.
    store->DeleteAll();
    store->SetInt("REPAIR_SE", 2);  // written back after a delete-all, in the same flush
    ASSERT_TRUE(store->Flush());
  }
  auto store = Reopen();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("REPAIR_SE"), 2);
}

TEST_F(PreferencesStoreTest, AKeyHoldsOneValueOfOneKind) {
  {
    auto store = Reopen();
    store->SetInt("k", 5);
    // Reading a number as text gives the default and not "5", and the stored number stays.
    EXPECT_EQ(store->GetString("k", "default"), "default");
    // Setting a text replaces the number under the same key, so the key has no integer value
    // afterwards.
    store->SetString("k", "text");
    EXPECT_EQ(store->GetInt("k", 7), 7);
    EXPECT_EQ(store->GetString("k"), "text");
    store->SetString("digits", "5");
    EXPECT_EQ(store->GetInt("digits", -1), -1) << "texts are never parsed as numbers";
    ASSERT_TRUE(store->Flush());
  }
  auto store = Reopen();
  EXPECT_EQ(store->GetString("k"), "text");
  // The kind is saved along with the value, so the same rule holds after reopening.
  EXPECT_EQ(store->GetInt("k", 7), 7);
  EXPECT_EQ(store->GetString("digits"), "5");
}

TEST_F(PreferencesStoreTest, MissingKeysReadAsTheDefault) {
  auto store = Reopen();
  EXPECT_FALSE(store->HasKey("REPAIR_NAME"));
  EXPECT_EQ(store->GetInt("REPAIR_SE", 5), 5);
  EXPECT_EQ(store->GetInt("REPAIR_SE"), 0);
  EXPECT_EQ(store->GetString("REPAIR_NAME", "KOVA"), "KOVA");
  EXPECT_TRUE(store->Flush()) << "nothing to write is no failure";
}

TEST_F(PreferencesStoreTest, AFlushedValueSurvivesAProcessThatDiesWithoutClosing) {
  // The child opens its own store after the fork, because an SQLite connection must not be carried
  // across one. The parent opens the file once the child has ended.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = PreferencesStore::Open(file_);
    store->SetString("REPAIR_NAME", "TAFO");
    const bool flushed = store->Flush();
    // Changed after the flush, so this value has to be lost with the process.
    store->SetString("REPAIR_NAME", "LOST");
    _exit(flushed ? 0 : 1);  // no destructor, no checkpoint: the value lives only in the journal
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Checks in the child would not reach this process, so the child reports its flush through the
  // exit code.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = Reopen();
  EXPECT_EQ(store->GetString("REPAIR_NAME"), "TAFO");
  EXPECT_TRUE(store->recoveredFrom().empty());
}

TEST(PreferencesStoreMemoryTest, InMemoryStoreFlushesWithoutAFile) {
  auto store = PreferencesStore::InMemory();
  store->SetInt("a", 1);
  // Clears "a" before it was ever flushed, while "b" is set afterwards and has to stay.
  store->DeleteAll();
  store->SetString("b", "x");
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetString("b"), "x");
}

TEST(PreferencesStoreMemoryTest, CurrentIsTheInstalledStore) {
  auto store = PreferencesStore::InMemory();
  // Declared after the store and so destroyed before it, which keeps the installed reference valid
  // for as long as the scope lasts.
  engine::ServiceScope<PreferencesStore> scope(*store);
  EXPECT_EQ(&PreferencesStore::Current(), store.get());
}

}  // namespace
