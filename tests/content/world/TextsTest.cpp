// The message table against the lines of docs/world.md §10.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "TempDir.h"
#include "game/system/TextID.h"

namespace {

using Brindle::Utility::FromString;

// The search resumes at the replaced position, and the inserted line break cannot match the
// two-character escape, so the loop moves on and ends.
std::string Unescaped(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

// Id -> text of every row of the section "## 10. Texts"; ids of a shared row share the text.
std::map<std::string, std::string> DesignedTexts() {
  std::ifstream in(testing_support::SourceDir() / "docs" / "world.md");
  EXPECT_TRUE(in) << "docs/world.md is missing";
  // The whole line must match, so table headings without an id in backticks are skipped. The
  // greedy last group keeps bars that occur inside the text.
  const std::regex row(R"(\| `(\w+)`(?:, `(\w+)`)? \| (.*) \|)");
  const std::regex blank(R"re(" " \(.*\))re");
  std::map<std::string, std::string> texts;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    // Every "## " heading switches the section on or off; a "### " heading does not match, so
    // subsections stay inside.
    if (line.starts_with("## ")) inSection = line.starts_with("## 10. Texts");
    std::smatch m;
    if (!inSection || !std::regex_match(line, m, row)) continue;
    const std::string text = std::regex_match(m[3].str(), blank) ? " " : Unescaped(m[3]);
    texts[m[1]] = text;
    if (m[2].matched) texts[m[2]] = text;
  }
  return texts;
}

TEST(DesignTexts, EveryLineOfTheDesignIsTheTextOfItsId) {
  const auto texts = DesignedTexts();
  // Without this floor an empty table would pass, as the loop would have nothing to compare.
  EXPECT_GT(texts.size(), 70u) << "the text table of docs/world.md was not found";
  for (const auto& [name, text] : texts) {
    const auto id = FromString<Define::TextID>(name);
    ASSERT_TRUE(id.has_value()) << name << " is no text identifier";
    EXPECT_EQ(Define::ToText(*id), text) << name;
  }
}

}  // namespace
