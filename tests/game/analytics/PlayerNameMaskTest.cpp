#include <gtest/gtest.h>

#include <ostream>

#include "game/analytics/PlayerNameMask.h"

namespace App::scripts::Analytics {
namespace {

struct MaskCase {
  const char* label;
  const char* name;
  const char* masked;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << '"' << c.label << "\" without " << c.name; }

class PlayerNameMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PlayerNameMaskTest, ReplacesWholeWordsEqualToTheName) {
  EXPECT_EQ(MaskPlayerName(GetParam().label, GetParam().name), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerNameMaskTest,
                         ::testing::Values(MaskCase{"DEL KOVA", "KOVA", "DEL {0}"},
                                           MaskCase{"ADD kova", "KOVA", "ADD {0}"}, MaskCase{"KOVA", "KOVA", "{0}"},
                                           MaskCase{"KOVA KOVA", "KOVA", "{0} {0}"},
                                           MaskCase{"ADD KOVAX", "KOVA", "ADD KOVAX"},
                                           MaskCase{"ADD DOOR", "AD", "ADD DOOR"},
                                           MaskCase{"DEL  ROCK ", "ROCK", "DEL  {0} "},
                                           MaskCase{"DEL ROCK", "", "DEL ROCK"}, MaskCase{"", "KOVA", ""}));

}  // namespace
}  // namespace App::scripts::Analytics
