#include "platform/render/Triangulate.h"

namespace render {
namespace {
using engine::Vec2;

// Positive when o, a, b turn in the direction of positive area, zero when they are collinear.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Corner `i` of the outline left in `idx` is an ear: convex, with no other
// corner inside (a corner at the same place as one of its three does not count).
bool IsEar(std::span<const Vec2> p, const std::vector<int>& idx, size_t i) {
  size_t n = idx.size();
  Vec2 a = p[static_cast<size_t>(idx[(i + n - 1) % n])];
  Vec2 b = p[static_cast<size_t>(idx[i])];
  Vec2 c = p[static_cast<size_t>(idx[(i + 1) % n])];
  if (Cross(a, b, c) <= 0.0f) return false;
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    Vec2 q = p[static_cast<size_t>(idx[k])];
    if (q == a || q == b || q == c) continue;
    if (Inside(q, a, b, c)) return false;
  }
  return true;
}
}  // namespace

float TwiceArea(std::span<const Vec2> p) {
  float twice = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice;
}

void Triangulate(std::span<const Vec2> points, std::vector<int>& out, std::vector<int>& remaining) {
  out.clear();
  int n = static_cast<int>(points.size());
  if (n < 3) return;
  // Walked counter-clockwise whatever the outline's winding.
  bool ccw = TwiceArea(points) >= 0.0f;
  std::vector<int>& idx = remaining;
  idx.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
  // A self-intersecting outline may have no ear left; stop instead of looping.
  size_t guard = idx.size() * idx.size();
  size_t i = 0;
  while (idx.size() > 3 && guard-- > 0) {
    if (IsEar(points, idx, i)) {
      size_t m = idx.size();
      out.insert(out.end(), {idx[(i + m - 1) % m], idx[i], idx[(i + 1) % m]});
      idx.erase(idx.begin() + static_cast<long>(i));
      if (i >= idx.size()) i = 0;
    } else {
      i = (i + 1) % idx.size();
    }
  }
  if (idx.size() == 3) out.insert(out.end(), idx.begin(), idx.end());
}

std::vector<int> Triangulate(std::span<const Vec2> points) {
  std::vector<int> out, remaining;
  Triangulate(points, out, remaining);
  return out;
}

}  // namespace render
