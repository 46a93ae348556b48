/*
 * Reads the text file from the source tree and, only if that yields a table, puts it in service.
 */
#include "GameTexts.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace ui_test {

GameTexts::GameTexts() {
  Define::TextTable::LoadResult loaded =
      Define::TextTable::Load(testing_support::SourceDir() / "content" / "texts" / "ja.txt");
  EXPECT_TRUE(loaded.table) << loaded.error;
  if (!loaded.table) return;
  table_.emplace(std::move(*loaded.table));
  scope_.emplace(*table_);
}

}  // namespace ui_test
