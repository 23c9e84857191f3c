/*
 * Checks collider data before shapes are built from it and explains the first problem found in
 * words. An empty string means no problem, through all the helpers up to CheckCollider, which
 * picks the test by collider type. Polygons are tried out with the same triangulator and shape
 * factory that PolygonCollider2D uses, so the check follows what the real build does, though on
 * the unmapped points.
 */
#include "platform/physics/ShapeCheck.h"

#include <box2d/b2_shape.h>
#include <fmt/format.h>

#include <cmath>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/PolygonTriangulator.h"
#include "platform/physics/ShapeFactory.h"

namespace physics {
namespace {

// The finite test also turns away NaN; a coordinate exactly at the limit is accepted.
bool WithinReach(engine::Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kMaxShapeReach &&
         std::fabs(p.y) <= kMaxShapeReach;
}

std::string ReachProblem(const std::vector<engine::Vec2>& points) {
  for (size_t i = 0; i < points.size(); ++i)
    if (!WithinReach(points[i]))
      return fmt::format("point {} ({}, {}) lies beyond {} units", i, points[i].x, points[i].y,
                         kMaxShapeReach);
  return {};
}

}  // namespace

std::string PolygonProblem(const std::vector<engine::Vec2>& points) {
  if (points.size() < 3) return fmt::format("a polygon needs 3 points, got {}", points.size());
  // Bounding the count early also bounds the pairwise comparison below, whose cost grows with its
  // square.
  if (points.size() > kMaxPolygonPoints)
    return fmt::format("a polygon has at most {} points, got {}", kMaxPolygonPoints, points.size());
  if (std::string far = ReachProblem(points); !far.empty()) return far;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (!ShapeFactory::Distinct(points[i], points[j]))
        return fmt::format("points {} and {} are at the same place", j, i);
  float twice = std::fabs(PolygonTriangulator::TwiceArea(points));
  // Both sides are doubled areas, hence the factor 2. Written as a negated comparison, it also
  // catches NaN. A symmetric bow tie such as (0,0), (1,1), (1,0), (0,1) ends here, because its two
  // halves cancel to 0.
  if (!(twice > 2.0f * ShapeFactory::kMinArea)) return "the polygon has no area";
  // A simple outline splits into pieces covering all of it; a crossed one does not.
  float pieces = 0.0f;
  for (const auto& piece : PolygonTriangulator::Split(points)) {
    if (!ShapeFactory::Polygon(piece)) return "the outline crosses itself or folds back";
    pieces += std::fabs(PolygonTriangulator::TwiceArea(piece));
  }
  // The tolerance is relative, to allow for rounding: a doubled area of 200 may differ by 0.2.
  if (std::fabs(pieces - twice) > 1e-3f * twice) return "the outline crosses itself";
  return {};
}

std::string ChainProblem(const std::vector<engine::Vec2>& points) {
  if (points.size() < 2) return fmt::format("a line needs 2 points, got {}", points.size());
  if (std::string far = ReachProblem(points); !far.empty()) return far;
  // One point apart from the first is enough to give the line some length, so repeated points are
  // allowed.
  for (size_t i = 1; i < points.size(); ++i)
    if (ShapeFactory::Distinct(points[0], points[i])) return {};
  return "all the points of the line are at one place";
}

// Zero, negative, infinite and NaN lengths fail, while the limit itself passes.
std::string LengthProblem(float length) {
  if (std::isfinite(length) && length > 0.0f && length <= kMaxShapeReach) return {};
  return fmt::format("a size must be above 0 and at most {} units, got {}", kMaxShapeReach, length);
}

// The first member names the field that was checked and is filled in even when the collider is
// fine, so callers must look at the problem text to tell. A collider of none of these types gives
// an empty result.
ColliderProblem CheckCollider(const Collider2D& collider) {
  auto size = [](engine::Vec2 s) {
    std::string problem = LengthProblem(s.x);
    // Width is reported before height, so when both are bad only the first shows.
    return problem.empty() ? LengthProblem(s.y) : problem;
  };
  if (auto* p = dynamic_cast<const PolygonCollider2D*>(&collider))
    return {"points", PolygonProblem(p->points())};
  if (auto* e = dynamic_cast<const EdgeCollider2D*>(&collider))
    return {"points", ChainProblem(e->points())};
  if (auto* b = dynamic_cast<const BoxCollider2D*>(&collider)) return {"size", size(b->size())};
  if (auto* k = dynamic_cast<const CapsuleCollider2D*>(&collider)) return {"size", size(k->size())};
  if (auto* c = dynamic_cast<const CircleCollider2D*>(&collider))
    return {"radius", LengthProblem(c->radius())};
  return {};
}

}  // namespace physics
