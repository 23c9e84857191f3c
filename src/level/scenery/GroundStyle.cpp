/*
 * Decides how a ground shape looks and adds that look to a mesh. GroundStyle::Of settles colours
 * and finish, LayMarks derives texture marks in world units from the shape and that style, and
 * GroundPainter converts both to screen space through the view. The marks come from a fixed hash,
 * so the same shape and style give the same texture again. Fill, Marks and Lip add to one mesh,
 * and calling them in that order puts the texture over the fill and the lip over both.
 */
#include "level/scenery/GroundStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/ColorMath.h"

namespace {
using engine::Vec2;
using render::Color;

// How deep under its top a shape is textured; the camera stays above that.
constexpr float kTextureDepth = 60.0f;
constexpr float kShadeDepth = 16.0f;
constexpr float kSlabDepth = 3.6f;
constexpr float kBrick = 5.2f;

// Gives a repeatable value from 0 to 1, both included, for a cell. A different salt gives the same
// cell another value, so place, size and colour vary separately.
float CellHash(int x, int y, int salt) {
  auto h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
           static_cast<uint32_t>(salt) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x85EBCA6Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// Inside the shape and far enough under its surface to clear the lip.
bool Below(const GroundShape& shape, Vec2 p, float clearance) {
  return shape.Contains(p) && shape.Contains(p + Vec2{0, clearance});
}

// Walks a grid of 3.4 unit cells from the top left and puts at most one pebble at a hashed spot in
// each. With a top of 10 and a bottom of 0, rows start at 10, 6.6 and 3.2; the next, at -0.2, ends
// the loop.
void LayPebbles(const GroundShape& shape, const GroundStyle& st, std::vector<GroundMark>& out) {
  constexpr float kCell = 3.4f;
  // This is the authored bottom, so the part a rooted shape reaches below it stays plain.
  float low = std::max(shape.bottom(), shape.top() - kTextureDepth);
  for (int j = 0; shape.top() - kCell * static_cast<float>(j) > low; ++j)
    for (int i = 0; shape.left() + kCell * static_cast<float>(i) < shape.right(); ++i) {
      if (CellHash(i, j, 1) < 0.5f) continue;
      Vec2 p{shape.left() + kCell * (static_cast<float>(i) + CellHash(i, j, 2)),
             shape.top() - kCell * (static_cast<float>(j) + CellHash(i, j, 3))};
      // The deeper of the two covers counts: with a lip of 1.4 and a slab of 3.6, the shape must
      // still be there 4.6 units above the pebble.
      if (!Below(shape, p, std::max(st.lipDepth, st.slabDepth) + 1.0f)) continue;
      float s = 0.35f + 0.55f * CellHash(i, j, 4);
      Color c = CellHash(i, j, 5) < 0.6f ? st.grit : render::Mix(st.earth, st.deep, 0.5f);
      out.push_back({p, {s * 1.5f, s}, c});
    }
}

void LayBlocks(const GroundShape& shape, const GroundStyle& st, std::vector<GroundMark>& out) {
  constexpr float kRow = 2.6f, kMortar = 0.22f;
  // Mortar that shows on light and dark blocks alike.
  int light = (st.earth.r * 3 + st.earth.g * 6 + st.earth.b) / 10;
  Color mortar = light > 128 ? render::Darker(st.earth, 0.25f) : render::Lighter(st.earth, 0.22f);
  float low = std::max(shape.bottom(), shape.top() - kTextureDepth);
  for (int j = 0; shape.top() - kRow * static_cast<float>(j + 1) > low; ++j) {
    float y = shape.top() - st.lipDepth - kRow * static_cast<float>(j + 1);
    // Odd rows start half a brick, 2.6 units, farther left, so upright joints do not line up from
    // one row to the next.
    float shift = (j % 2) * kBrick * 0.5f;
    for (float x = shape.left() - shift; x < shape.right(); x += kBrick) {
      Vec2 joint{x, y + kRow * 0.5f};
      if (Below(shape, joint, kRow * 0.5f)) out.push_back({joint, {kMortar, kRow}, mortar});
      Vec2 bed{x + kBrick * 0.5f, y};
      // A bed line is 5.2 long, so points 2.34 to either side are tested too, which keeps it from
      // sticking out of a sloping or narrow side.
      if (Below(shape, bed, kRow) && shape.Contains(bed - Vec2{kBrick * 0.45f, 0}) &&
          shape.Contains(bed + Vec2{kBrick * 0.45f, 0}))
        out.push_back({bed, {kBrick, kMortar}, mortar});
    }
  }
}
}  // namespace

GroundStyle GroundStyle::Of(const LevelTheme& theme, Color fill, Color top, float lipDepth,
                            bool inEarth) {
  GroundStyle s;
  s.lipDepth = lipDepth;
  // Three finishes are possible: without an own fill the shape is plain theme earth, with one in
  // the earth it keeps the theme's earth under a slab, and with one elsewhere it is blocks
  // throughout. An own top colour is used in all three.
  if (fill.a == 0 || inEarth) {
    s.earth = theme.earth;
    s.deep = theme.earthDeep;
    s.grit = theme.grit;
    s.lip = theme.lip;
    s.lipColor = top.a ? top : theme.lipColor;
    s.lipShade = top.a ? render::Darker(top, 0.3f) : theme.lipShade;
    if (fill.a == 0) return s;
    s.lip = LipKind::Stone;
    s.lipColor = top.a ? top : render::Lighter(fill, 0.25f);
    s.lipShade = render::Darker(s.lipColor, 0.3f);
    s.slab = fill;
    s.slabDepth = kSlabDepth;
    return s;
  }
  s.blocks = true;
  s.earth = fill;
  s.deep = render::Darker(fill, 0.35f);
  s.grit = render::Darker(fill, 0.15f);
  s.lip = LipKind::Stone;
  s.lipColor = top.a ? top : render::Lighter(fill, 0.25f);
  s.lipShade = render::Darker(s.lipColor, 0.3f);
  return s;
}

// The joints between the slabs of a made surface.
void LaySlabJoints(const GroundShape& shape, const GroundStyle& st, std::vector<GroundMark>& out) {
  // A slab of 3.6 under a lip of 1.4 shows 2.2 units, so its joint is centred 2.5 below the
  // surface.
  float h = st.slabDepth - st.lipDepth;
  for (const GroundSurface& s : shape.surfaces())
    for (float x = s.a.x + kBrick; x < s.b.x - 0.5f; x += kBrick) {
      // Follows the slope of the edge. From x 0 to 16 the joints fall at 5.2 and 10.4; one at 15.6
      // would be within half a unit of the end and is left out.
      float y = s.a.y + (s.b.y - s.a.y) * (x - s.a.x) / (s.b.x - s.a.x);
      out.push_back({{x, y - st.lipDepth - h * 0.5f}, {0.22f, h}, render::Darker(st.slab, 0.2f)});
    }
}

std::vector<GroundMark> LayMarks(const GroundShape& shape, const GroundStyle& style) {
  std::vector<GroundMark> out;
  if (shape.fill().empty()) return out;
  if (style.blocks) {
    LayBlocks(shape, style, out);
    return out;
  }
  LayPebbles(shape, style, out);
  if (style.slabDepth > 0) LaySlabJoints(shape, style, out);
  return out;
}

void GroundPainter::Fill(const GroundShape& shape) {
  const std::vector<Vec2>& fill = shape.fill();
  if (fill.empty()) return;
  screen_.clear();
  for (Vec2 p : fill) screen_.push_back(Px(p));
  mesh_.Spans(screen_, style_.deep,
              {static_cast<float>(view_.width), static_cast<float>(view_.height)});
  // Lighter near the surface, darkening with depth (opaque: cheap to draw).
  for (const GroundSurface& s : shape.surfaces()) {
    // A block only 4 units deep is shaded a quarter of the way to deep and no farther, so the
    // gradient does not hang out below it.
    float d = std::min(kShadeDepth, s.depth);
    Color low = render::Mix(style_.earth, style_.deep, d / kShadeDepth);
    Vec2 a = Px(s.a), b = Px(s.b);
    if (std::fabs(a.y - b.y) < 1)  // flat: bands of rectangles, far cheaper
      mesh_.Gradient(a, {b.x - a.x, Len(d)}, style_.earth, low);
    else
      mesh_.Quad(a, b, Px(s.b - Vec2{0, d}), Px(s.a - Vec2{0, d}), style_.earth, style_.earth, low,
                 low);
  }
  if (style_.slabDepth <= 0) return;
  Color edge = render::Darker(style_.slab, 0.35f);
  for (const GroundSurface& s : shape.surfaces()) {
    float d = std::min(style_.slabDepth, s.depth);
    Vec2 low{0, -d}, rim{0, -d - 0.3f};
    mesh_.Quad(Px(s.a), Px(s.b), Px(s.b + low), Px(s.a + low), style_.slab);
    mesh_.Quad(Px(s.a + low), Px(s.b + low), Px(s.b + rim), Px(s.a + rim), edge);
  }
}

void GroundPainter::Marks(const std::vector<GroundMark>& marks) {
  Vec2 lo = view_.ToWorld({0, static_cast<float>(view_.height)});
  Vec2 hi = view_.ToWorld({static_cast<float>(view_.width), 0});
  for (const GroundMark& m : marks) {
    // The longest block mark is 5.2 units, so its half, 2.6, fits in the margin of 3 and it does
    // not vanish while still partly in view.
    if (m.center.x < lo.x - 3 || m.center.x > hi.x + 3 || m.center.y < lo.y - 3 ||
        m.center.y > hi.y + 3)
      continue;
    Vec2 half = m.size * 0.5f;
    mesh_.Rect(Px(m.center + Vec2{-half.x, half.y}), m.size * view_.pixelsPerUnit, m.color);
  }
}

void GroundPainter::Lip(const GroundSurface& s) {
  Vec2 down{0, -style_.lipDepth};
  Vec2 shade{0, -style_.lipDepth * 1.6f};
  mesh_.Quad(Px(s.a + down), Px(s.b + down), Px(s.b + shade), Px(s.a + shade), style_.lipShade);
  mesh_.Quad(Px(s.a), Px(s.b), Px(s.b + down), Px(s.a + down), style_.lipColor);
  switch (style_.lip) {
    case LipKind::Grass:
      Tufts(s);
      break;
    case LipKind::Stone:
      Seams(s, 3.4f, 0.2f, style_.lipShade);
      break;
    case LipKind::Planks:
      Seams(s, 2.4f, 0.16f, style_.lipShade);
      break;
    case LipKind::Snow:
      Bumps(s);
      break;
  }
  if (style_.lip != LipKind::Grass && style_.lip != LipKind::Snow) {
    Vec2 rim{0, -0.22f};
    Color light = render::Lighter(style_.lipColor, 0.3f);
    mesh_.Quad(Px(s.a), Px(s.b), Px(s.b + rim), Px(s.a + rim), light);
  }
}

void GroundPainter::Seams(const GroundSurface& s, float every, float width, Color color) {
  Vec2 d = s.b - s.a;
  int n = static_cast<int>(d.x / every);
  for (int i = 1; i <= n; ++i) {
    // Steps are measured in x and scaled onto the edge, so the seams are evenly spaced and lie on
    // the slope. At a spacing of 3.4, an edge 10 units wide gets seams at 3.4 and 6.8, and one
    // narrower than 3.4 gets none.
    Vec2 p = s.a + d * (static_cast<float>(i) * every / d.x);
    Vec2 low = p - Vec2{0, style_.lipDepth};
    mesh_.Quad(Px(p), Px(p + Vec2{width, 0}), Px(low + Vec2{width, 0}), Px(low), color);
  }
}

void GroundPainter::Tufts(const GroundSurface& s) {
  constexpr float kEvery = 1.1f;
  Vec2 d = s.b - s.a;
  int n = static_cast<int>(d.x / kEvery);
  // Seeded by the edge's world position, so each tuft keeps its height from frame to frame while
  // the camera moves.
  int seed = static_cast<int>(s.a.x * 7.0f);
  for (int i = 0; i < n; ++i) {
    Vec2 p = s.a + d * ((static_cast<float>(i) + 0.5f) * kEvery / d.x);
    float h = 0.35f + 0.45f * CellHash(seed, i, 7);
    Color c = i % 3 == 0 ? style_.lipShade : style_.lipColor;
    mesh_.Triangle(Px(p - Vec2{0.45f, 0.1f}), Px(p + Vec2{0.45f, -0.1f}), Px(p + Vec2{0.1f, h}), c);
  }
}

void GroundPainter::Bumps(const GroundSurface& s) {
  constexpr float kEvery = 1.7f;
  Vec2 d = s.b - s.a;
  int n = static_cast<int>(d.x / kEvery);
  float r = Len(0.55f);
  for (int i = 0; i < n; ++i) {
    Vec2 p = s.a + d * ((static_cast<float>(i) + 0.5f) * kEvery / d.x);
    // With a radius of 0.55 and a centre 0.3 down, a bump on flat ground rises 0.25 above the
    // surface and the rest sinks into the lip.
    mesh_.Disc(Px(p - Vec2{0, 0.3f}), r, style_.lipColor, 8);
  }
}
