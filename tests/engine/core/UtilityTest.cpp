/*
 * Exercises core helpers that need no runtime: type names, seeded random ranges, logging and
 * colour conversion. The console log level is static state shared by the whole process, so the
 * test that changes it sets a level again before it ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

namespace Some::Nested {
struct Manager {};
}  // namespace Some::Nested

TEST(TypeNameTest, PrintsNamespacesWithDots) {
  EXPECT_EQ(engine::DottedTypeName<Some::Nested::Manager>(), "Some.Nested.Manager");
}

TEST(RandomTest, SameSeedSameSequenceAndBoundsHold) {
  engine::Random a(42);
  engine::Random b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const float fa = a.Range(-1.0f, 1.0f);
    EXPECT_EQ(fa, b.Range(-1.0f, 1.0f));
    EXPECT_GE(fa, -1.0f);
    EXPECT_LE(fa, 1.0f);
    const int n = a.Range(0, 3);
    // The result is unused, but the draw keeps b in step with a; without it the next float
    // comparison would read different points of the sequence.
    b.Range(0, 3);
    seen.insert(n);
  }
  // The integer upper bound is exclusive, so 3 must not appear, while the float range may return
  // its upper bound.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(a.Range(5.0f, 5.0f), 5.0f);
  EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(RandomTest, FloatRangeCanReturnItsUpperBound) {
  // A range one ulp wide must produce both of its bounds.
  const float lo = 1.0f;
  // No float lies between lo and hi, so a draw can only be one of the two.
  const float hi = std::nextafter(1.0f, 2.0f);
  engine::Random random(7);
  bool sawHi = false;
  for (int i = 0; i < 200 && !sawHi; ++i) sawHi = random.Range(lo, hi) == hi;
  EXPECT_TRUE(sawHi);
}

TEST(LogTest, CaptureSeesDebugLinesWhateverTheConsoleLevel) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::LogCapture capture;
  engine::Log::Debugf("[Flag][{}][{} -> {}]", "Rock00_DelRock", "False", "True");
  EXPECT_TRUE(capture.Contains("[Flag][Rock00_DelRock][False -> True]"));
  EXPECT_EQ(capture.Count("[Flag]"), 1u);
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

TEST(LogTest, ParsesLevelNames) {
  bool ok = false;
  EXPECT_EQ(engine::Log::ParseLevel("warn", &ok), engine::LogLevel::Warn);
  EXPECT_TRUE(ok);
  // ok is still true from the call above, so the check below proves that a failed parse writes
  // false.
  engine::Log::ParseLevel("loud", &ok);
  EXPECT_FALSE(ok);
}

TEST(ColorTest, ToByteRoundsToTheNearestByte) {
  struct Case {
    float channel;
    int byte;
  };
  // Channels outside 0 to 1 are clamped, and halves go up: 0.5 * 255 is 127.5, which gives 128.
  const Case cases[] = {
      {0.0f, 0},
      {1.0f, 255},
      {-0.5f, 0},
      {1.5f, 255},
      {0.5f, 128},
      {0.25f, 64},  // 63.75
      // 0x1.0101p-9 * 255 is the float just under 0.5; adding 0.5 to it rounds up to 1.
      {0x1.0101p-9f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(engine::Color::ToByte(c.channel)), c.byte) << c.channel;
  }
}
