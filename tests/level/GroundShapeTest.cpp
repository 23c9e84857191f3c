#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/scenery/GroundShape.h"
#include "level/scenery/LevelTheme.h"

namespace {

using engine::Vec2;

std::vector<Vec2> Reversed(std::vector<Vec2> p) {
  std::reverse(p.begin(), p.end());
  return p;
}

// A slab under a road that climbs from x 10 to 20, its bottom at y 0.
const std::vector<Vec2> kSlab{{0, 40}, {10, 40}, {20, 50}, {30, 50}, {30, 0}, {0, 0}};

TEST(GroundShape, LipsOnlyTheEdgesThatFaceUpInEitherWinding) {
  for (const std::vector<Vec2>& points : {kSlab, Reversed(kSlab)}) {
    GroundShape shape(points, true, false);
    ASSERT_EQ(shape.surfaces().size(), 3u);  // the road, the climb, the top; not the bottom
    for (const GroundSurface& s : shape.surfaces()) {
      EXPECT_LT(s.a.x, s.b.x);
      EXPECT_GE(std::min(s.a.y, s.b.y), 40);
    }
  }
}

TEST(GroundShape, ARootedShapeReachesFarBelowItsBottomAndAFloatingOneDoesNot) {
  GroundShape rooted(kSlab, true, true);
  GroundShape floating(kSlab, true, false);
  ASSERT_TRUE(rooted.rooted());
  float low = 1e9f;
  for (Vec2 p : rooted.fill()) low = std::min(low, p.y);
  EXPECT_EQ(low, -GroundShape::kRootDepth);
  EXPECT_TRUE(rooted.Contains({15, -300}));
  EXPECT_TRUE(rooted.Contains({30.1f, 20}));  // overlaps a neighbour by a hair
  EXPECT_FALSE(floating.Contains({15, -1}));
  EXPECT_EQ(floating.fill(), kSlab);
  // The authored extent is what the camera's bounds come from.
  EXPECT_EQ(rooted.bottom(), 0);
  EXPECT_EQ(rooted.top(), 50);
  // Shading under the road may hang down to the lowered bottom.
  EXPECT_EQ(rooted.surfaces().front().depth, 40 + GroundShape::kRootDepth);
  EXPECT_EQ(floating.surfaces().front().depth, 40);
}

TEST(GroundShape, ALineHasItsFlatEdgesAsSurfaceAndNoFill) {
  std::vector<Vec2> points{{0, 10}, {10, 10}, {10, 30}, {20, 25}};
  GroundShape line(points, false, true);
  EXPECT_FALSE(line.rooted());
  EXPECT_TRUE(line.fill().empty());
  ASSERT_EQ(line.surfaces().size(), 2u);  // the wall up is not surface
  EXPECT_EQ(line.surfaces()[1].a, (Vec2{10, 30}));
}

TEST(LevelTheme, ANamedThemeWinsElseNeighbouringMapsDiffer) {
  EXPECT_EQ(ThemeForMap("snow", 0).name, "snow");
  EXPECT_EQ(ThemeForMap("no such theme", 3).name, ThemeForMap("", 3).name);
  for (int i = 0; i < 40; ++i) EXPECT_NE(ThemeForMap("", i).name, ThemeForMap("", i + 1).name) << i;
  EXPECT_NE(ThemeForMap("", 2).name, ThemeForMap("", 7).name);
}

}  // namespace
