/*
 * Turns collider points into the outline to draw and the list of edges that get a lip. The
 * constructor measures the bounds first, because FindSurfaces takes its depths from bottom_ and
 * rooted_, and only then copies and stretches the fill. The bounds stay those of the authored
 * points, while Contains tests the stretched fill.
 */
#include "level/scenery/GroundShape.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::Vec2;

// Edges facing up at least this much (about 60 degrees from flat) are surface.
constexpr float kFacesUp = 0.5f;
constexpr float kSeam = 0.15f;

float SignedArea(std::span<const Vec2> p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}
}  // namespace

GroundShape::GroundShape(std::span<const Vec2> points, bool closed, bool rooted) {
  if (points.empty()) return;
  auto [lo, hi] =
      std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  auto [l, r] =
      std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  bottom_ = lo->y;
  top_ = hi->y;
  left_ = l->x;
  right_ = r->x;
  rooted_ = rooted && closed && points.size() >= 3;
  FindSurfaces(points, closed);
  if (!closed || points.size() < 3) return;
  fill_.assign(points.begin(), points.end());
  if (rooted_)
    for (Vec2& p : fill_) {
      // A block from y 0 to 10 has its corners at 0 moved to -400, while a corner at 3 stays where
      // it is.
      if (p.y <= bottom_ + 0.01f) p.y = bottom_ - kRootDepth;
      // A hair over the sides, so no seam of sky shows between neighbours.
      if (p.x <= left_ + 0.01f) p.x -= kSeam;
      if (p.x >= right_ - 0.01f) p.x += kSeam;
    }
}

void GroundShape::FindSurfaces(std::span<const Vec2> points, bool closed) {
  float winding = closed && SignedArea(points) < 0 ? -1.0f : 1.0f;
  size_t edges = closed ? points.size() : points.size() - 1;
  // Matches the depth the fill is lowered to: a rooted top edge at 10 over a bottom of 0 gets a
  // depth of 410.
  float floor = rooted_ ? bottom_ - kRootDepth : bottom_;
  for (size_t i = 0; i < edges; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-4f) continue;
    // Outside of an anticlockwise polygon is to the right of each edge.
    float up = closed ? -d.x * winding / len : std::fabs(d.x) / len;
    // An edge kept here spans at least half its length in x, so later divisions by its width
    // cannot meet zero.
    if (up < kFacesUp) continue;
    if (a.x > b.x) std::swap(a, b);
    surfaces_.push_back({a, b, closed ? std::min(a.y, b.y) - floor : 0.0f});
  }
}

bool GroundShape::Contains(Vec2 p) const {
  bool inside = false;
  for (size_t i = 0, j = fill_.size() - 1; i < fill_.size(); j = i++) {
    Vec2 a = fill_[i], b = fill_[j];
    // Even-odd test: each edge crossed to the right of p flips the answer. The y comparison rules
    // out level edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}
