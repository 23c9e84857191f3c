/*
 * Gathers triangles in one vertex and index list and rectangles in another, then replays both in
 * the order they were added. Each rectangle records how many indices came before it, which is all
 * Draw needs to interleave the two. Spans and Gradient break their shapes down into Rect calls,
 * while the other shapes add triangles.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ColorMath.h"
#include "platform/render/Renderer.h"

namespace render {
using engine::Vec2;

// Indices and fills refer to positions in the other lists, so all three must be emptied together.
// The vectors keep their capacity.
void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  fills_.clear();
}

void Mesh::Add(Vec2 p, Color c) {
  vertices_.push_back({{p.x, p.y}, {c.r, c.g, c.b, c.a}, {0, 0}});
}

void Mesh::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  int n = static_cast<int>(vertices_.size());
  Add(a, color);
  Add(b, color);
  Add(c, color);
  indices_.insert(indices_.end(), {n, n + 1, n + 2});
}

void Mesh::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color ca, Color cb, Color cc, Color cd) {
  // Taken before the corners are added, so it is the index of corner a. The two triangles share
  // the diagonal from a to c.
  int n = static_cast<int>(vertices_.size());
  Add(a, ca);
  Add(b, cb);
  Add(c, cc);
  Add(d, cd);
  indices_.insert(indices_.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
}

// An edge counts only when its ends lie on different sides of the row, with "on the row" taken as
// one side. Level edges therefore never reach the division, and a closed outline gives an even
// number of crossings.
void Mesh::Crossings(std::span<const Vec2> p, float y, float width) {
  crossings_.clear();
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > y) != (p[j].y > y)) {
      float x = p[i].x + (y - p[i].y) * (p[j].x - p[i].x) / (p[j].y - p[i].y);
      crossings_.push_back(std::clamp(x, -1.0f, width + 1));
    }
  std::sort(crossings_.begin(), crossings_.end());
}

// Joins rows whose crossings barely move into one run, and emits a run as one rectangle per pair
// of crossings.
void Mesh::Spans(std::span<const Vec2> points, Color color, Vec2 size) {
  if (points.size() < 3) return;
  auto [lo, hi] =
      std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  float first = std::max(0.0f, std::floor(lo->y)), last = std::min(size.y, std::ceil(hi->y));
  open_.clear();
  openTop_.clear();
  auto close = [&](float bottom) {
    for (size_t k = 0; k + 1 < open_.size(); k += 2)
      Rect({open_[k], openTop_[k / 2]}, {open_[k + 1] - open_[k], bottom - openTop_[k / 2]}, color);
    open_.clear();
    openTop_.clear();
  };
  for (float y = first; y < last; y += 1) {
    // Each row is sampled through the middle of its pixels.
    Crossings(points, y + 0.5f, size.x);
    bool same = crossings_.size() == open_.size();
    // Compared with the run's first row, not the previous one, so small steps cannot add up: a
    // side moving 0.125 per row starts a new run at the fourth row, 0.375 away.
    for (size_t k = 0; same && k < open_.size(); ++k)
      same = std::fabs(crossings_[k] - open_[k]) < 0.3f;
    if (same) continue;
    close(y);
    open_ = crossings_;
    openTop_.assign(open_.size() / 2, y);
  }
  // The final run has no differing row after it to close it.
  close(last);
}

void Mesh::Rect(Vec2 topLeft, Vec2 size, Color color) {
  // On whole pixels, so rectangles that share an edge leave no seam between them.
  float left = std::round(topLeft.x), top = std::round(topLeft.y);
  float right = std::round(topLeft.x + size.x), bottom = std::round(topLeft.y + size.y);
  // A sliver may round to nothing: from 0.6 to 1.4 both edges become 1.
  if (right <= left || bottom <= top) return;
  fills_.push_back({{left, top, right - left, bottom - top}, color, indices_.size()});
}

void Mesh::Gradient(Vec2 topLeft, Vec2 size, Color top, Color bottom, float band) {
  // Rounded up so that no band is taller than asked: height 10 with band 4 gives 3 bands, coloured
  // at 1/6, 1/2 and 5/6 of the way.
  int bands = std::max(1, static_cast<int>(std::ceil(size.y / band)));
  float h = size.y / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
    Rect({topLeft.x, topLeft.y + h * static_cast<float>(i)}, {size.x, h + 0.5f},
         Mix(top, bottom, t));
  }
}

void Mesh::Disc(Vec2 center, float radius, Color color, int segments) {
  int n = static_cast<int>(vertices_.size());
  Add(center, color);
  for (int i = 0; i < segments; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    Add(center + Vec2{std::cos(a), std::sin(a)} * radius, color);
    // The remainder joins the last rim point back to the first.
    indices_.insert(indices_.end(), {n, n + 1 + i, n + 1 + (i + 1) % segments});
  }
}

void Mesh::Draw(Renderer& r) const {
  std::span<const int> all(indices_);
  size_t done = 0;
  for (const Fill& f : fills_) {
    // Rectangles added back to back share the same count, so no empty mesh call falls between
    // them. All vertices are passed each time because the indices count from the start of the
    // list.
    if (f.after > done) r.FillMesh(vertices_, all.subspan(done, f.after - done));
    done = f.after;
    r.FillRect({f.rect.x, f.rect.y, f.rect.w, f.rect.h}, f.color);
  }
  if (done < indices_.size()) r.FillMesh(vertices_, all.subspan(done));
}

}  // namespace render
