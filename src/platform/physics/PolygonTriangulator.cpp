/*
 * Cuts an outline into convex pieces by ear clipping. Split first makes the winding
 * counter-clockwise, which the corner tests rely on, and then works on a list of indices so that
 * the points themselves stay in place while corners are removed.
 */
#include "platform/physics/PolygonTriangulator.h"

#include <algorithm>

namespace physics {
namespace {
constexpr size_t kMaxConvex = 8;

// Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o to
// a: (0,0), (1,0), (0,1) gives 1.
float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex touching the
// cut blocks the ear.
bool Inside(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool IsEar(const std::vector<engine::Vec2>& p, const std::vector<size_t>& idx, size_t i) {
  size_t n = idx.size();
  engine::Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
  // Rejects inward corners and straight ones, whose triangle would have no area.
  if (Cross(a, b, c) <= 0.0f) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    engine::Vec2 q = p[idx[k]];
    // Another vertex at the same place as a corner does not block the ear.
    if (q == a || q == b || q == c) continue;
    if (Inside(q, a, b, c)) return false;
  }
  return true;
}
}  // namespace

float PolygonTriangulator::TwiceArea(const std::vector<engine::Vec2>& p) {
  float twice = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const engine::Vec2& a = p[i];
    const engine::Vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice;
}

bool PolygonTriangulator::IsConvex(const std::vector<engine::Vec2>& ccw) {
  size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.0f) return false;
  return true;
}

std::vector<std::vector<engine::Vec2>> PolygonTriangulator::Split(std::vector<engine::Vec2> p) {
  std::vector<std::vector<engine::Vec2>> out;
  if (p.size() < 3) return out;
  if (TwiceArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  // Straight corners still pass as convex here, since only a right turn fails the test.
  if (p.size() <= kMaxConvex && IsConvex(p)) {
    out.push_back(p);
    return out;
  }
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // A self-intersecting outline may have no ear left; stop instead of looping.
  size_t guard = idx.size() * idx.size();
  size_t i = 0;
  // For the L shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), corner 0 fails because (1,1) lies on
  // its cut. Corners 1, 2 and 3 are then clipped in turn, and the last three points make the
  // fourth triangle; the doubled areas 2, 1, 1 and 2 add up to the outline's 6.
  while (idx.size() > 3 && guard-- > 0) {
    if (IsEar(p, idx, i)) {
      size_t n = idx.size();
      out.push_back({p[idx[(i + n - 1) % n]], p[idx[i]], p[idx[(i + 1) % n]]});
      idx.erase(idx.begin() + static_cast<long>(i));
      // After the erase, i already names the following corner, so it changes only when the last
      // entry was removed.
      if (i >= idx.size()) i = 0;
    } else {
      i = (i + 1) % idx.size();
    }
  }
  // If the guard ran out with more than three corners left, the rest is not emitted and the pieces
  // cover less than the outline.
  if (idx.size() == 3) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
  return out;
}

}  // namespace physics
