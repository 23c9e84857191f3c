/*
 * Checks the functions that report what is wrong with a polygon, a line or a length as text, the
 * empty string meaning that the input is accepted. A table pairs polygons with the start of the
 * expected message, while lines and lengths are checked directly.
 */
#include "platform/physics/ShapeCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Vec2;

std::vector<Vec2> Circle(size_t n, float radius) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < n; ++i) {
    // 6.2831853 is a full turn in radians. `i` stops at n - 1, so the first point is not repeated
    // at the end: with n = 4 the angles are 0, 90, 180 and 270 degrees.
    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

TEST(ShapeCheck, PolygonsBox2DCannotTakeAreNamedAndTheRestPass) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
    const char* problem;  // "" when the polygon is fine
  };
  const Case cases[] = {
      {"a square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ""},
      {"a concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, ""},
      {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, ""},
      {"the most points", Circle(1000, 50), ""},
      {"two points", {{0, 0}, {1, 0}}, "a polygon needs 3 points, got 2"},
      {"too many points", Circle(5000, 50), "a polygon has at most 1000 points, got 5000"},
      {"scaled by a tiny pixelsPerUnit",
       {{0, 0}, {3.2e31f, 0}, {0, 3.2e31f}},
       "point 1 (3.2e+31, 0) lies beyond 100000 units"},
      {"not a number", {{0, 0}, {NAN, 0}, {0, 1}}, "point 1 (nan, 0) lies beyond 100000 units"},
      {"a repeated point",
       {{0, 0}, {1, 0}, {1, 0}, {0, 1}},
       "points 1 and 2 are at the same place"},
      {"collinear", {{0, 0}, {1, 0}, {2, 0}}, "the polygon has no area"},
      {"a bow tie", {{0, 0}, {3, 2}, {3, 0}, {0, 3}}, "the outline crosses itself"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(physics::PolygonProblem(c.points).rfind(c.problem, 0), 0u)
        << c.what << ": " << physics::PolygonProblem(c.points);
  EXPECT_EQ(physics::PolygonProblem(cases[0].points), "");
}

TEST(ShapeCheck, LinesAndSizes) {
  EXPECT_EQ(physics::ChainProblem({{0, 0}, {1, 0}}), "");
  EXPECT_EQ(physics::ChainProblem({{0, 0}}), "a line needs 2 points, got 1");
  // Three points are enough for a line, so this refusal rests on their sharing one place.
  EXPECT_EQ(physics::ChainProblem({{1, 1}, {1, 1}, {1, 1}}),
            "all the points of the line are at one place");
  EXPECT_EQ(physics::LengthProblem(0.5f), "");
  // Zero, negative, not-a-number, infinite and huge lengths must each give some message; its
  // wording is left open.
  for (float bad : {0.0f, -1.0f, NAN, INFINITY, 1e30f})
    EXPECT_NE(physics::LengthProblem(bad), "") << bad;
}

}  // namespace
