/*
 * Cuts a polygon into convex pieces small enough for Box2D: Split turns the outline
 * counter-clockwise, keeps it whole if it is small and passes the convexity test, and otherwise
 * hands it to the shared triangulator.
 */
#include "platform/physics/PolygonTriangulator.h"

#include <algorithm>

#include "platform/render/Triangulate.h"

namespace physics {
namespace {
constexpr size_t kMaxConvex = 8;

float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

float PolygonTriangulator::TwiceArea(const std::vector<engine::Vec2>& p) {
  return render::TwiceArea(p);
}

bool PolygonTriangulator::IsConvex(const std::vector<engine::Vec2>& ccw) {
  size_t n = ccw.size();
  // A point on a straight edge gives 0 and passes; only a right turn fails.
  for (size_t i = 0; i < n; ++i)
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) return false;
  return true;
}

std::vector<std::vector<engine::Vec2>> PolygonTriangulator::Split(std::vector<engine::Vec2> p) {
  std::vector<std::vector<engine::Vec2>> out;
  if (p.size() < 3) return out;
  // IsConvex would read a clockwise outline's corners as right turns, so the winding is settled
  // first.
  if (TwiceArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  if (p.size() <= kMaxConvex && IsConvex(p)) {
    out.push_back(p);
    return out;
  }
  std::vector<int> corners = render::Triangulate(p);
  for (size_t k = 0; k + 2 < corners.size(); k += 3)
    out.push_back({p[static_cast<size_t>(corners[k])], p[static_cast<size_t>(corners[k + 1])],
                   p[static_cast<size_t>(corners[k + 2])]});
  return out;
}

}  // namespace physics
