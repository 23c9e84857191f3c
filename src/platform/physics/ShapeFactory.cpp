/*
 * Checks raw points and radii against Box2D's limits and builds a shape only from those that pass;
 * the makers answer null for the rest. The caller owns the shape it gets.
 */
#include "platform/physics/ShapeFactory.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace physics {
namespace {
// Far enough for any level; squared lengths and areas stay finite in floats.
constexpr float kMaxCoordinate = 1e6f;

// A NaN fails both comparisons and an infinity exceeds the limit, so non-finite points are refused
// here too.
bool Usable(engine::Vec2 p) {
  return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
}

// Shoelace sum, positive for counter-clockwise points: (0,0), (2,0), (2,1) add 0 + 2 + 0, giving
// an area of 1.
float SignedArea(std::span<const engine::Vec2> p) {
  float twice = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const engine::Vec2& a = p[i];
    const engine::Vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5f * twice;
}
}  // namespace

bool ShapeFactory::Distinct(engine::Vec2 a, engine::Vec2 b) {
  return (a - b).LengthSquared() > b2_linearSlop * b2_linearSlop;
}

std::unique_ptr<b2Shape> ShapeFactory::Polygon(std::span<const engine::Vec2> points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return nullptr;
  for (engine::Vec2 p : points)
    if (!Usable(p)) return nullptr;
  // The sign only tells the winding, so the size alone is tested and both windings pass.
  if (std::fabs(SignedArea(points)) < kMinArea) return nullptr;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) {
    // Compares each point with all earlier ones, not just its neighbour, since Box2D welds close
    // points wherever they stand in the list.
    for (size_t j = 0; j < i; ++j)
      if (!Distinct(points[i], points[j])) return nullptr;
    v[i].Set(points[i].x, points[i].y);
  }
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(v, static_cast<int32>(points.size()));
  return shape;
}

std::unique_ptr<b2Shape> ShapeFactory::Circle(engine::Vec2 center, float radius) {
  // Written as a negated "greater than" so that a NaN radius is refused as well.
  if (!(radius > b2_linearSlop) || radius > kMaxCoordinate || !Usable(center)) return nullptr;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p.Set(center.x, center.y);
  shape->m_radius = radius;
  return shape;
}

std::unique_ptr<b2Shape> ShapeFactory::Edge(engine::Vec2 a, engine::Vec2 b) {
  if (!Usable(a) || !Usable(b) || !Distinct(a, b)) return nullptr;
  auto shape = std::make_unique<b2EdgeShape>();
  shape->SetTwoSided({a.x, a.y}, {b.x, b.y});
  return shape;
}

}  // namespace physics
