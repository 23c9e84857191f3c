#include "platform/render/Triangulate.h"

namespace render {
namespace {
using engine::Vec2;

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

void Triangulate(std::span<const Vec2> points, std::vector<int>& out, std::vector<int>& remaining) {
  out.clear();
  int n = static_cast<int>(points.size());
  if (n < 3) return;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 a = points[static_cast<size_t>(i)];
    Vec2 b = points[static_cast<size_t>((i + 1) % n)];
    area += a.x * b.y - b.x * a.y;
  }
  std::vector<int>& idx = remaining;
  idx.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = area >= 0 ? i : n - 1 - i;
  auto P = [&](int i) { return points[static_cast<size_t>(idx[static_cast<size_t>(i)])]; };
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    int m = static_cast<int>(idx.size());
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
      int ip = (i + m - 1) % m, in = (i + 1) % m;
      Vec2 a = P(ip), b = P(i), c = P(in);
      if (Cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (int j = 0; j < m && ear; ++j)
        if (j != ip && j != i && j != in && Inside(P(j), a, b, c)) ear = false;
      if (!ear) continue;
      out.insert(out.end(), {idx[static_cast<size_t>(ip)], idx[static_cast<size_t>(i)],
                             idx[static_cast<size_t>(in)]});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate input: draw what was found
  }
  if (idx.size() == 3) out.insert(out.end(), idx.begin(), idx.end());
}

}  // namespace render
