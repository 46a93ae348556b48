// docs/world.md names the looks of every state; each must be an animation of animations.json.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "AuthoredContent.h"
#include "TempDir.h"

namespace tinkerlight::atlas {
namespace {

// Splits "| a | Look |" into " a " and " Look ". The spaces around the text are kept, and the
// closing bar adds no empty cell at the end.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  std::string cell;
  std::getline(in, cell, '|');  // text before the first bar
  while (std::getline(in, cell, '|')) cells.push_back(cell);
  return cells;
}

// Backticked names in the "Look" column of every table of the document.
std::vector<std::string> LooksNamedByTheDesign() {
  std::ifstream in(testing_support::SourceDir() / "docs" / "world.md");
  EXPECT_TRUE(in) << "docs/world.md is missing";
  std::vector<std::string> looks;
  const std::regex name("`([a-z0-9_]+)`");
  std::string line;
  // Negative while no Look column is known, either outside a table or in one whose header has not
  // been found.
  int lookColumn = -1;
  while (std::getline(in, line)) {
    // A line without a leading bar ends the table, so the next table has to name its own Look
    // column.
    if (line.empty() || line.front() != '|') {
      lookColumn = -1;
      continue;
    }
    std::vector<std::string> cells = Cells(line);
    if (lookColumn < 0) {
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].find(" Look ") != std::string::npos) lookColumn = static_cast<int>(i);
      continue;
    }
    if (static_cast<std::size_t>(lookColumn) >= cells.size()) continue;
    const std::string& cell = cells[static_cast<std::size_t>(lookColumn)];
    // A cell may name several looks; each is taken without its backticks. The dashes under a
    // header contain none and add nothing.
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it)
      looks.push_back((*it)[1]);
  }
  return looks;
}

TEST(DesignDoc, EveryLookOfTheStateTablesIsAnAnimation) {
  std::ifstream in(ContentDir() / "world" / "animations.json");
  ASSERT_TRUE(in);
  const nlohmann::json animations = nlohmann::json::parse(in)["animations"];
  const std::vector<std::string> looks = LooksNamedByTheDesign();
  // An empty list would let the loop below pass without checking anything.
  EXPECT_GT(looks.size(), 30u) << "the state tables lost their Look column";
  for (const std::string& look : looks) EXPECT_TRUE(animations.contains(look)) << look;
}

}  // namespace
}  // namespace tinkerlight::atlas
