/*
 * Checks the two packers by the properties their results must have, not by exact shelf positions.
 * One shared helper verifies that every frame lies inside the atlas and apart from the others; the
 * tests add expectations on the width, and on cell positions where the grid fixes them.
 */
#include <gtest/gtest.h>

#include <random>

#include "ShelfPacker.h"

namespace tinkerlight::atlas {
namespace {

struct Box {
  int x, y, w, h;
};

// Two boxes clash only if they come too close on both axes. With a gap of 1, a box at x 1 and 4
// wide clashes with one at x 5, since 5 < 6, but not with one at x 6. A gap of 0 allows shared
// edges.
bool Overlap(const Box& a, const Box& b, int gap) {
  return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// No frame within `gap` pixels of another or of the atlas's edge.
void ExpectDisjointInside(const std::vector<Size>& sizes, const Packing& packing, int gap) {
  ASSERT_EQ(packing.placements.size(), sizes.size());
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    Box box{packing.placements[i].x, packing.placements[i].y, sizes[i].width, sizes[i].height};
    // The padding keeps frames off the atlas's edges too.
    EXPECT_GE(box.x, gap) << "frame " << i;
    EXPECT_GE(box.y, gap) << "frame " << i;
    EXPECT_LE(box.x + box.w + gap, packing.width) << "frame " << i << " of " << box.w << " pixels";
    EXPECT_LE(box.y + box.h + gap, packing.height) << "frame " << i;
    // Comparing only with the boxes already stored covers each pair once and never a box with
    // itself.
    for (std::size_t j = 0; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(box, boxes[j], gap)) << "frames " << i << " and " << j << " touch";
    boxes.push_back(box);
  }
}

TEST(ShelfPacker, MixedSizesNeverOverlapAndKeepTheirPadding) {
  // The fixed seed makes a failing round repeatable. The rounds grow from 1 frame to 134.
  std::mt19937 random(4);
  std::uniform_int_distribution<int> side(1, 48);
  for (int round = 0; round < 20; ++round) {
    std::vector<Size> sizes(static_cast<std::size_t>(1 + round * 7));
    for (Size& size : sizes) size = {side(random), side(random)};
    ExpectDisjointInside(sizes, PackShelves(sizes, 1), 1);
  }
}

// 300 pixels and one of padding on each side make 302, which passes 256 and so needs 512.
TEST(ShelfPacker, WidthIsAPowerOfTwoThatFitsTheWidestFrame) {
  Packing packing = PackShelves({{16, 16}, {300, 8}}, 1);
  EXPECT_EQ(packing.width, 512);
  ExpectDisjointInside({{16, 16}, {300, 8}}, packing, 1);
}

// A frame whose width with its padding just passes a power of two needs the
// next one; a wide, flat frame leaves the area nothing to say about the width.
TEST(ShelfPacker, AFrameJustUnderAPowerOfTwoStillGetsItsPadding) {
  // The padding counts on both sides: 62 + 2 is exactly 64 and fits, while 63 + 2 is 65 and needs
  // 128. With a padding of 2, 60 + 4 still fits in 64 and 61 + 4 does not.
  const struct {
    Size frame;
    int padding, width;
  } cases[] = {
      {{62, 1}, 1, 64}, {{63, 1}, 1, 128}, {{64, 1}, 1, 128},  {{64, 64}, 1, 128},
      {{60, 1}, 2, 64}, {{61, 1}, 2, 128}, {{127, 1}, 1, 256}, {{126, 1}, 1, 128},
  };
  for (const auto& c : cases) {
    const std::vector<Size> sizes{c.frame, {4, 1}};
    const Packing packing = PackShelves(sizes, c.padding);
    EXPECT_EQ(packing.width, c.width) << c.frame.width << " pixels with padding " << c.padding;
    ExpectDisjointInside(sizes, packing, c.padding);
  }
}

TEST(ShelfPacker, NothingToPackGivesAnEmptyAtlas) {
  Packing packing = PackShelves({}, 1);
  EXPECT_EQ(packing.width, 0);
  EXPECT_TRUE(packing.placements.empty());
}

// Five cells in two columns fill three rows, so the height is 3 * 16 = 48. Index 4 falls in column
// 0 of row 2, at y 32. Grid cells touch, which is why the check uses a gap of 0.
TEST(GridPacker, CellsFollowAuthoredOrderRowByRow) {
  std::vector<Size> sizes(5, Size{16, 16});
  Packing packing = PackGrid(sizes, 2);
  EXPECT_EQ(packing.width, 32);
  EXPECT_EQ(packing.height, 48);
  EXPECT_EQ(packing.placements[1].x, 16);
  EXPECT_EQ(packing.placements[1].y, 0);
  EXPECT_EQ(packing.placements[4].x, 0);
  EXPECT_EQ(packing.placements[4].y, 32);
  ExpectDisjointInside(sizes, packing, 0);
}

}  // namespace
}  // namespace tinkerlight::atlas
