/*
 * Checks that outlines are cut into triangles without losing or adding area. SimpleOutlines
 * supplies shapes in both windings, and the first test compares the summed triangle areas with the
 * outline's own, then does the same for the physics splitter's pieces. The second test feeds
 * degenerate outlines and only bounds the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/PolygonTriangulator.h"
#include "platform/render/Triangulate.h"

namespace {
using engine::Vec2;

struct Outline {
  std::string name;
  std::vector<Vec2> points;
};

std::vector<Outline> SimpleOutlines() {
  std::vector<Outline> cases = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 2},
        {4, 2},
        {4, 1},
        {3, 1},
        {3, 2},
        {2, 2},
        {2, 1},
        {1, 1},
        {1, 2},
        {0, 2}}},
  };
  // The count is taken before the loop because the loop appends to the same vector.
  for (size_t i = 0, n = cases.size(); i < n; ++i) {
    // A copy, since push_back may move the vector's elements.
    Outline cw = cases[i];
    cw.name += " clockwise";
    cw.points.assign(cases[i].points.rbegin(), cases[i].points.rend());
    cases.push_back(cw);
  }
  return cases;
}

// Every simple outline of either winding becomes n - 2 counter-clockwise
// triangles that cover exactly its area, and the colliders' convex pieces
// cover the same area.
TEST(Triangulate, ASimpleOutlineIsCoveredByCounterClockwiseTrianglesOfItsArea) {
  for (const Outline& o : SimpleOutlines()) {
    std::vector<int> corners = render::Triangulate(o.points);
    // Three indices a triangle: the square's 4 points give 6, the comb's 12 give 30.
    ASSERT_EQ(corners.size(), 3 * (o.points.size() - 2)) << o.name;
    float covered = 0;
    for (size_t k = 0; k < corners.size(); k += 3) {
      std::vector<Vec2> t;
      for (size_t j = 0; j < 3; ++j) {
        ASSERT_GE(corners[k + j], 0) << o.name;
        ASSERT_LT(corners[k + j], static_cast<int>(o.points.size())) << o.name;
        t.push_back(o.points[static_cast<size_t>(corners[k + j])]);
      }
      // Signed: positive for counter-clockwise, so a triangle of the wrong winding fails here.
      float twice = render::TwiceArea(t);
      EXPECT_GT(twice, 0.0f) << o.name << ": triangle " << k / 3;
      covered += twice;
    }
    // A clockwise outline has a negative area, hence the absolute value.
    float whole = std::fabs(render::TwiceArea(o.points));
    EXPECT_FLOAT_EQ(covered, whole) << o.name;

    float pieces = 0;
    for (const auto& piece : physics::PolygonTriangulator::Split(o.points))
      pieces += render::TwiceArea(piece);
    EXPECT_FLOAT_EQ(pieces, whole) << o.name;
  }
}

TEST(Triangulate, ABrokenOutlineEndsWithWhatItFoundInsteadOfLooping) {
  const std::vector<std::vector<Vec2>> broken = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}},          // a bow tie
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}},          // all on one line
      {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},  // a corner twice
  };
  for (const auto& points : broken) {
    std::vector<int> corners = render::Triangulate(points);
    EXPECT_EQ(corners.size() % 3, 0u);
    // Below three points the limit is a plain 0, because size() - 2 is unsigned and would wrap for
    // an empty outline.
    EXPECT_LE(corners.size(), points.size() < 3 ? 0 : 3 * (points.size() - 2));
  }
}

}  // namespace
