/*
 * Checks that new client ids are random version 4 UUIDs in lower case and that an id, once stored,
 * is kept. NewClientId and IsClientId are tested on their own first. LoadOrCreateClientId then
 * runs against an in-memory store, where a missing or malformed value leads to a new id being
 * written back.
 */
#include <gtest/gtest.h>

#include <set>

#include "FakePreferences.h"
#include "engine/core/Log.h"
#include "game/analytics/ClientId.h"

namespace App::scripts::Analytics {
namespace {

TEST(ClientIdTest, NewIdsAreDistinctVersion4Uuids) {
  std::set<std::string> seen;
  std::set<char> variants;
  for (int i = 0; i < 200; ++i) {
    const std::string id = NewClientId();
    ASSERT_TRUE(IsClientId(id)) << id;
    // In the 8-4-4-4-12 layout index 19 is the first digit of the fourth group, which carries the
    // variant. The ASSERT above comes first so that a short id is not indexed past its end.
    variants.insert(id[19]);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
  // All four variant digits turn up, so the random bits around the fixed ones are random.
  EXPECT_EQ(variants, (std::set<char>{'8', '9', 'a', 'b'}));
}

TEST(ClientIdTest, RecognisesOnlyWellFormedVersion4Ids) {
  EXPECT_TRUE(IsClientId("0f8fad5b-d9cb-469f-a165-70867728950e"));
  EXPECT_FALSE(IsClientId("0F8FAD5B-D9CB-469F-A165-70867728950E"));  // we write lower case
  EXPECT_FALSE(IsClientId("0f8fad5b-d9cb-169f-a165-70867728950e"));  // version 1
  EXPECT_FALSE(IsClientId("0f8fad5b-d9cb-469f-c165-70867728950e"));  // wrong variant
  EXPECT_FALSE(IsClientId("0f8fad5bd9cb469fa16570867728950e"));
  EXPECT_FALSE(IsClientId(kNoClientId));
  EXPECT_FALSE(IsClientId(""));
}

TEST(ClientIdTest, StoredOnceFlushedAndReused) {
  analytics_test::FakePreferences store;
  const std::string first = LoadOrCreateClientId(store);
  EXPECT_TRUE(IsClientId(first));
  EXPECT_EQ(store.GetString(kClientIdKey, ""), first);
  EXPECT_EQ(store.flushes, 1);
  // The second call finds a valid id, so it returns that one and the flush count stays at 1.
  EXPECT_EQ(LoadOrCreateClientId(store), first);
  EXPECT_EQ(store.flushes, 1);
}

TEST(ClientIdTest, MalformedStoredIdIsReplacedWithAWarning) {
  analytics_test::FakePreferences store;
  store.SetString(kClientIdKey, "player@example.org");
  engine::LogCapture log;
  const std::string id = LoadOrCreateClientId(store);
  EXPECT_TRUE(IsClientId(id));
  EXPECT_EQ(store.GetString(kClientIdKey, ""), id);
  EXPECT_TRUE(
      log.Contains("[GoogleAnalytics] Stored client id is malformed, a new one replaces it (ANALYTICS_ClientId)"));
  EXPECT_FALSE(log.Contains("player@example.org"));
}

}  // namespace
}  // namespace App::scripts::Analytics
