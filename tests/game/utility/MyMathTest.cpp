/*
 * Checks clamping and wrapping with small tables of value, bounds and expected result, then the
 * cases where wrapping must throw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "game/utility/MyMath.h"

using Assets::Brindle::Utility::MyMath;

namespace {

struct IntCase {
  int val, min, max, expected;
};

TEST(MyMathTest, RangeClampsIntoTheBounds) {
  for (const IntCase& c : {IntCase{5, 0, 3, 3}, IntCase{-2, 0, 3, 0}, IntCase{2, 0, 3, 2}, IntCase{3, 0, 3, 3}}) {
    EXPECT_EQ(MyMath::Range(c.val, c.min, c.max), c.expected) << c.val;
  }
  EXPECT_FLOAT_EQ(MyMath::Range(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(MyMath::Range(-0.25f, 0.0f, 1.0f), 0.0f);
}

TEST(MyMathTest, WrapShiftsByWholeSpansAndKeepsTheBounds) {
  // Wrap moves by max - min and leaves both bounds alone: with a span of 3, -7 + 9 = 2 and 10 - 6
  // = 4, while 3 in [0, 3] stays 3.
  for (const IntCase& c : {IntCase{-1, 0, 3, 2}, IntCase{7, 0, 3, 1}, IntCase{3, 0, 3, 3}, IntCase{0, 0, 3, 0},
                           IntCase{-7, 0, 3, 2}, IntCase{10, 2, 5, 4}}) {
    EXPECT_EQ(MyMath::Wrap(c.val, c.min, c.max), c.expected) << c.val << " in [" << c.min << ", " << c.max << "]";
  }
  EXPECT_NEAR(MyMath::Wrap(370.0f, 0.0f, 360.0f), 10.0f, 1e-4f);
  EXPECT_NEAR(MyMath::Wrap(-0.5f, 0.0f, 2.0f), 1.5f, 1e-6f);
}

TEST(MyMathTest, WrapHandlesRangesAndValuesAsWideAsAnIntHolds) {
  // From -2 to INT_MAX the span is 2147483649, more than an int holds; adding it to INT_MIN gives
  // 1.
  for (const IntCase& c : {IntCase{0, -2, INT_MAX, 0}, IntCase{INT_MIN, -2, INT_MAX, 1},
                           IntCase{INT_MAX, INT_MIN, 0, -1}, IntCase{INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                           IntCase{INT_MIN, 0, 1, 0}, IntCase{INT_MAX, 0, 3, 1}, IntCase{INT_MIN, 0, 3, 1}}) {
    EXPECT_EQ(MyMath::Wrap(c.val, c.min, c.max), c.expected) << c.val << " in [" << c.min << ", " << c.max << "]";
  }
}

TEST(MyMathTest, WrapRefusesRangesItCannotWrapInto) {
  EXPECT_THROW(MyMath::Wrap(1, 3, 3), std::logic_error);
  EXPECT_THROW(MyMath::Wrap(1, 4, 3), std::logic_error);
  // At 1e30 a float cannot register a change of 1, so repeated subtraction would leave the value
  // where it is.
  EXPECT_THROW(MyMath::Wrap(1e30f, 0.0f, 1.0f), std::logic_error) << "would never get there";
}

}  // namespace
