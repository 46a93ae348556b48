/*
 * Checks through a table of cases that MaskPlayerName puts {0} in place of a player's name
 * wherever the name stands on its own, in upper or lower case, and leaves the label alone
 * otherwise.
 */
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

// googletest finds this by argument-dependent lookup and prints a failing case readably.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << '"' << c.label << "\" without " << c.name; }

class PlayerNameMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(PlayerNameMaskTest, ReplacesTheNameWhereNoLetterOrDigitAdjoinsIt) {
  EXPECT_EQ(MaskPlayerName(GetParam().label, GetParam().name), GetParam().masked);
}

// An underscore separates words, while digits and kana join them, so あKOVA stays whole. In ADD AAA
// both places where AA fits touch another A, and an empty name changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerNameMaskTest,
    ::testing::Values(MaskCase{"DEL KOVA", "KOVA", "DEL {0}"}, MaskCase{"ADD kova", "KOVA", "ADD {0}"},
                      MaskCase{"KOVA", "KOVA", "{0}"}, MaskCase{"KOVA KOVA", "KOVA", "{0} {0}"},
                      MaskCase{"ADD KOVAX", "KOVA", "ADD KOVAX"}, MaskCase{"ADD DOOR", "AD", "ADD DOOR"},
                      MaskCase{"DEL  ROCK ", "ROCK", "DEL  {0} "}, MaskCase{"LILY_KOVA", "KOVA", "LILY_{0}"},
                      MaskCase{"KOVA_DEL KOVA", "KOVA", "{0}_DEL {0}"}, MaskCase{"Sign_KOVA_2", "KOVA", "Sign_{0}_2"},
                      MaskCase{"(KOVA)!", "KOVA", "({0})!"}, MaskCase{"KOVAKOVA", "KOVA", "KOVAKOVA"},
                      MaskCase{"KOVA2", "KOVA", "KOVA2"}, MaskCase{"2KOVA", "KOVA", "2KOVA"},
                      MaskCase{"ADD AAA", "AA", "ADD AAA"}, MaskCase{"ひみつ_KOVA", "KOVA", "ひみつ_{0}"},
                      MaskCase{"あKOVA", "KOVA", "あKOVA"}, MaskCase{"ひみつ_1", "ひみつ", "{0}_1"},
                      MaskCase{"DEL ROCK", "", "DEL ROCK"}, MaskCase{"", "KOVA", ""}));

}  // namespace
}  // namespace App::scripts::Analytics
