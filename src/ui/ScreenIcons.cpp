/*
 * Registers the screens' icons as named sprites that are drawn from filled shapes each time they
 * are painted. Apart from the stars, a painter fits a centred square into its rectangle and places
 * its shapes in fractions of that square, u to the right and v downwards, which At and Part turn
 * into the sprite's own units. The helpers Box, Dot, Tri, Bar and Arc build on those two. Shapes
 * are painted in order, so later ones cover earlier ones, and translucent black darkens what lies
 * beneath it.
 */
#include "ui/ScreenIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/Sprite.h"

namespace {
using engine::Vec2;
using render::Rect;
using ui::Color;
namespace shapes = ui::shapes;
constexpr float kPi = 3.14159265358979f;

Rect Square(const Rect& r) {
  // The shorter side sets the size, so icons are not stretched: a 100 by 60 rectangle at the
  // origin gives a square of 60 at x 20, y 0.
  float s = std::min(r.w, r.h);
  return {r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s};
}

Vec2 At(const Rect& q, float u, float v) {
  return {q.x + q.w * u, q.y + q.h * v};
}

Rect Part(const Rect& q, float u, float v, float w, float h) {
  return {q.x + q.w * u, q.y + q.h * v, q.w * w, q.h * h};
}

void Box(render::Renderer& r, const ui::ToCanvas& m, const Rect& q, float u, float v, float w,
         float h, float radius, Color c) {
  // The radius is a fraction of the whole square, not of the box: 0.05 in a square of 200 is 10
  // units.
  shapes::FillRoundedRect(r, m, Part(q, u, v, w, h), q.w * radius, c, c);
}

void Dot(render::Renderer& r, const ui::ToCanvas& m, const Rect& q, float u, float v, float w,
         float h, Color c) {
  // (u, v) is the top left corner of the ellipse's bounds, not its centre: a dot 0.12 wide centred
  // on 0.5 starts at 0.44.
  shapes::FillEllipse(r, m, Part(q, u, v, w, h), c, c);
}

void Tri(render::Renderer& r, const ui::ToCanvas& m, const Rect& q, Vec2 a, Vec2 b, Vec2 c,
         Color col) {
  Vec2 p[3] = {At(q, a.x, a.y), At(q, b.x, b.y), At(q, c.x, c.y)};
  shapes::FillConvex(r, m, p, 3, col);
}

// A thick line from (u0, v0) to (u1, v1), `t` of the square wide.
void Bar(render::Renderer& r, const ui::ToCanvas& m, const Rect& q, Vec2 a, Vec2 b, float t,
         Color c) {
  Vec2 pa = At(q, a.x, a.y), pb = At(q, b.x, b.y);
  Vec2 d = pb - pa;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Without this, two equal points would divide by zero in the normal below.
  if (len <= 0) return;
  // The normal is half the thickness long: a level bar with t 0.1 in a square of 100 reaches 5
  // units to either side of its line. The ends are cut flat at the two points.
  Vec2 n{-d.y / len * q.w * t / 2, d.x / len * q.w * t / 2};
  // The corners go round the outline; swapping the last two would make the edges cross.
  Vec2 p[4] = {pa + n, pb + n, pb - n, pa - n};
  shapes::FillConvex(r, m, p, 4, c);
}

// An arc around (u, v) of radius `rad`, from angle a0 to a1 (radians, y down).
void Arc(render::Renderer& r, const ui::ToCanvas& m, const Rect& q, Vec2 c, float rad, float a0,
         float a1, float t, Color col) {
  // The curve is made of 14 straight bars, so a half circle turns by about 12.9 degrees from one
  // to the next.
  constexpr int kSteps = 14;
  for (int i = 0; i < kSteps; ++i) {
    float s0 = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
    float s1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / kSteps;
    Bar(r, m, q, {c.x + std::cos(s0) * rad, c.y + std::sin(s0) * rad},
        {c.x + std::cos(s1) * rad, c.y + std::sin(s1) * rad}, t, col);
  }
}

void Lock(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  // With y down, the angles from pi to 2 pi pass over the top. The arc ends at u 0.3 and 0.7,
  // where the two bars carry the shackle down into the body, which starts at 0.48.
  Arc(r, m, q, {0.5f, 0.42f}, 0.2f, kPi, 2 * kPi, 0.11f, c);
  Bar(r, m, q, {0.3f, 0.42f}, {0.3f, 0.5f}, 0.11f, c);
  Bar(r, m, q, {0.7f, 0.42f}, {0.7f, 0.5f}, 0.11f, c);
  Box(r, m, q, 0.18f, 0.48f, 0.64f, 0.44f, 0.08f, c);
  // The shade's alpha is scaled by the icon's own, so the keyhole fades along with the lock.
  Dot(r, m, q, 0.44f, 0.6f, 0.12f, 0.12f, Color::Rgb(0x000000, 0.35f * c.a));
}

void Flag(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Box(r, m, q, 0.22f, 0.08f, 0.08f, 0.84f, 0.03f, c);
  // The pennant starts at 0.3, exactly where the pole ends (0.22 + 0.08).
  Tri(r, m, q, {0.3f, 0.1f}, {0.85f, 0.28f}, {0.3f, 0.48f}, c);
}

void Music(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Dot(r, m, q, 0.12f, 0.64f, 0.28f, 0.22f, c);
  Dot(r, m, q, 0.56f, 0.56f, 0.28f, 0.22f, c);
  // Half the stem's width is 0.04, so its right side at 0.4 lines up with the edge of the note
  // head (0.12 + 0.28). The second stem does the same at 0.84.
  Bar(r, m, q, {0.36f, 0.74f}, {0.36f, 0.18f}, 0.08f, c);
  Bar(r, m, q, {0.8f, 0.66f}, {0.8f, 0.1f}, 0.08f, c);
  Bar(r, m, q, {0.36f, 0.2f}, {0.8f, 0.12f}, 0.14f, c);
}

void Sound(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Box(r, m, q, 0.1f, 0.36f, 0.2f, 0.28f, 0.03f, c);
  // The cone starts at 0.28, inside the box that ends at 0.3, so no seam shows between them.
  Vec2 cone[4] = {At(q, 0.28f, 0.36f), At(q, 0.52f, 0.14f), At(q, 0.52f, 0.86f),
                  At(q, 0.28f, 0.64f)};
  shapes::FillConvex(r, m, cone, 4, c);
  // Both waves share the centre of the cone's mouth and open about 52 degrees above and below the
  // level.
  Arc(r, m, q, {0.52f, 0.5f}, 0.18f, -0.9f, 0.9f, 0.07f, c);
  Arc(r, m, q, {0.52f, 0.5f}, 0.32f, -0.9f, 0.9f, 0.07f, c);
}

void Vibrate(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Box(r, m, q, 0.32f, 0.12f, 0.36f, 0.76f, 0.07f, c);
  Box(r, m, q, 0.37f, 0.2f, 0.26f, 0.54f, 0.03f, Color::Rgb(0x000000, 0.3f * c.a));
  // The sign mirrors the zigzag: -1 puts it between 0.1 and 0.2, 1 between 0.8 and 0.9, clear of
  // the body that spans 0.32 to 0.68.
  for (float s : {-1.0f, 1.0f}) {
    float x0 = 0.5f + s * 0.3f, x1 = 0.5f + s * 0.4f;
    Bar(r, m, q, {x0, 0.3f}, {x1, 0.4f}, 0.06f, c);
    Bar(r, m, q, {x1, 0.4f}, {x0, 0.5f}, 0.06f, c);
    Bar(r, m, q, {x0, 0.5f}, {x1, 0.6f}, 0.06f, c);
    Bar(r, m, q, {x1, 0.6f}, {x0, 0.7f}, 0.06f, c);
  }
}

void Slash(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  // The wider white bar goes first and leaves a rim of 0.025 on either side of the coloured one,
  // which sets the stroke off from the icon under it.
  Bar(r, m, q, {0.12f, 0.12f}, {0.88f, 0.88f}, 0.13f, Color::Rgb(0xFFFFFF, c.a));
  Bar(r, m, q, {0.12f, 0.12f}, {0.88f, 0.88f}, 0.08f, c);
}

void Gear(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  // Eight teeth stand 45 degrees apart. They start well inside the disc painted next, whose radius
  // is 0.33, so only the part from there to 0.44 shows.
  for (int i = 0; i < 8; ++i) {
    float a = kPi * static_cast<float>(i) / 4;
    Vec2 d{std::cos(a), std::sin(a)};
    Bar(r, m, q, {0.5f + d.x * 0.2f, 0.5f + d.y * 0.2f}, {0.5f + d.x * 0.44f, 0.5f + d.y * 0.44f},
        0.16f, c);
  }
  Dot(r, m, q, 0.17f, 0.17f, 0.66f, 0.66f, c);
  Dot(r, m, q, 0.37f, 0.37f, 0.26f, 0.26f, Color::Rgb(0x000000, 0.35f * c.a));
}

void Cart(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Bar(r, m, q, {0.06f, 0.2f}, {0.22f, 0.2f}, 0.08f, c);
  Vec2 basket[4] = {At(q, 0.2f, 0.28f), At(q, 0.92f, 0.28f), At(q, 0.8f, 0.62f),
                    At(q, 0.3f, 0.62f)};
  shapes::FillConvex(r, m, basket, 4, c);
  Dot(r, m, q, 0.28f, 0.72f, 0.16f, 0.16f, c);
  Dot(r, m, q, 0.66f, 0.72f, 0.16f, 0.16f, c);
}

void Gift(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Box(r, m, q, 0.14f, 0.42f, 0.72f, 0.5f, 0.05f, c);
  Box(r, m, q, 0.08f, 0.28f, 0.84f, 0.16f, 0.04f, c);
  Color band = Color::Rgb(0x000000, 0.28f * c.a);
  // The ribbon runs from the lid's top at 0.28 to the box's bottom at 0.92. The bow is painted
  // after it and dips 0.02 into the lid.
  Box(r, m, q, 0.44f, 0.28f, 0.12f, 0.64f, 0.0f, band);
  Dot(r, m, q, 0.22f, 0.06f, 0.3f, 0.24f, c);
  Dot(r, m, q, 0.48f, 0.06f, 0.3f, 0.24f, c);
}

void Wheel(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Dot(r, m, q, 0.06f, 0.06f, 0.88f, 0.88f, c);
  Color cut = Color::Rgb(0x000000, 0.3f * c.a);
  // Each bar runs right across the centre, so four of them at 45 degree steps make eight spokes.
  for (int i = 0; i < 4; ++i) {
    float a = kPi * static_cast<float>(i) / 4;
    Vec2 d{std::cos(a) * 0.4f, std::sin(a) * 0.4f};
    Bar(r, m, q, {0.5f - d.x, 0.5f - d.y}, {0.5f + d.x, 0.5f + d.y}, 0.05f, cut);
  }
  // The hub comes last to hide the middle, where the translucent bars overlap and would look
  // darker.
  Dot(r, m, q, 0.38f, 0.38f, 0.24f, 0.24f, c);
}

void Arrow(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c, float angle) {
  Rect q = Square(l);
  // Turns a point about the square's centre, still in fractions. The arrow points right at angle
  // 0, and positive angles turn it downwards: at -pi/2 the tip (0.9, 0.5) lands on (0.5, 0.1),
  // which points up.
  auto rot = [angle](float u, float v) {
    float x = u - 0.5f, y = v - 0.5f;
    return Vec2{0.5f + x * std::cos(angle) - y * std::sin(angle),
                0.5f + x * std::sin(angle) + y * std::cos(angle)};
  };
  Tri(r, m, q, rot(0.9f, 0.5f), rot(0.42f, 0.1f), rot(0.42f, 0.9f), c);
  // The shaft runs on to 0.45, past the head's base at 0.42, so the two join without a gap.
  Vec2 shaft[4] = {At(q, rot(0.12f, 0.36f).x, rot(0.12f, 0.36f).y),
                   At(q, rot(0.45f, 0.36f).x, rot(0.45f, 0.36f).y),
                   At(q, rot(0.45f, 0.64f).x, rot(0.45f, 0.64f).y),
                   At(q, rot(0.12f, 0.64f).x, rot(0.12f, 0.64f).y)};
  shapes::FillConvex(r, m, shaft, 4, c);
}

void Wifi(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  // The angles lie evenly about -pi/2, which is straight up with y down, so the three arcs fan out
  // above the dot.
  for (float rad : {0.2f, 0.36f, 0.52f}) Arc(r, m, q, {0.5f, 0.86f}, rad, -2.4f, -0.74f, 0.09f, c);
  Dot(r, m, q, 0.42f, 0.76f, 0.16f, 0.16f, c);
}

void Grid(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  // Cells of 0.34 starting at 0.1 and 0.56 leave a gap of 0.12 and equal margins of 0.1.
  for (float u : {0.1f, 0.56f})
    for (float v : {0.1f, 0.56f}) Box(r, m, q, u, v, 0.34f, 0.34f, 0.08f, c);
}

// A rider on a unicycle, in the game's colours unless tinted.
void Rider(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color tint) {
  Rect q = Square(l);
  // The tint multiplies each channel: white keeps the colours as given, and a lower alpha fades
  // the whole figure together.
  auto tinted = [tint](uint32_t rgb) {
    Color c = Color::Rgb(rgb);
    return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  };
  Color dark = tinted(0x23305A), skin = tinted(0xFFC89A), shirt = tinted(0xE8473C);
  // Painted from back to front: the wheel, the post and leg, the body with its arm, then the head,
  // with the cap over it.
  Dot(r, m, q, 0.3f, 0.62f, 0.36f, 0.36f, dark);
  Dot(r, m, q, 0.39f, 0.71f, 0.18f, 0.18f, tinted(0xB8C2D9));
  Bar(r, m, q, {0.48f, 0.8f}, {0.5f, 0.52f}, 0.06f, dark);
  Bar(r, m, q, {0.5f, 0.52f}, {0.42f, 0.72f}, 0.08f, tinted(0x3A4E8C));
  Box(r, m, q, 0.4f, 0.26f, 0.2f, 0.28f, 0.06f, shirt);
  Bar(r, m, q, {0.5f, 0.32f}, {0.74f, 0.4f}, 0.07f, shirt);
  Dot(r, m, q, 0.38f, 0.04f, 0.24f, 0.24f, skin);
  Box(r, m, q, 0.36f, 0.02f, 0.28f, 0.08f, 0.04f, dark);
}

void Skip(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Tri(r, m, q, {0.08f, 0.18f}, {0.48f, 0.5f}, {0.08f, 0.82f}, c);
  // Each shape starts a little before the previous one ends (0.44 against 0.48, 0.82 against
  // 0.84), so the three read as one mark.
  Tri(r, m, q, {0.44f, 0.18f}, {0.84f, 0.5f}, {0.44f, 0.82f}, c);
  Box(r, m, q, 0.82f, 0.18f, 0.1f, 0.64f, 0.02f, c);
}

void Film(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Box(r, m, q, 0.06f, 0.22f, 0.6f, 0.56f, 0.1f, c);
  // The point sits inside the body, which ends at 0.66, and the shape widens to the right.
  Tri(r, m, q, {0.62f, 0.5f}, {0.94f, 0.24f}, {0.94f, 0.76f}, c);
}

// An open eye: two lids and the pupil, for watching a run again.
void Eye(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  constexpr float kLid = 0.62f, kReach = 0.7f;
  // The arc centres lie far below and above the eye, so only shallow curves show. With a radius of
  // 0.62 and a reach of 0.7, both lids end near (0.1, 0.5) and (0.9, 0.5), where they meet as the
  // corners; changing one constant alone pulls them apart.
  Arc(r, m, q, {0.5f, 0.974f}, kLid, -kPi / 2 - kReach, -kPi / 2 + kReach, 0.09f, c);
  Arc(r, m, q, {0.5f, 0.026f}, kLid, kPi / 2 - kReach, kPi / 2 + kReach, 0.09f, c);
  Dot(r, m, q, 0.36f, 0.36f, 0.28f, 0.28f, c);
}

// Three dots, the first joined to the other two: passing something on.
void Share(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  const Vec2 dots[3] = {{0.7f, 0.22f}, {0.3f, 0.5f}, {0.7f, 0.78f}};
  Bar(r, m, q, dots[0], dots[1], 0.09f, c);
  Bar(r, m, q, dots[1], dots[2], 0.09f, c);
  // Dot takes a corner, so half of the 0.26 diameter is taken off to centre it on the point.
  for (Vec2 d : dots) Dot(r, m, q, d.x - 0.13f, d.y - 0.13f, 0.26f, 0.26f, c);
}

void Cross(render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
  Rect q = Square(l);
  Bar(r, m, q, {0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f, c);
  Bar(r, m, q, {0.8f, 0.2f}, {0.2f, 0.8f}, 0.16f, c);
}

// The switch's icon struck through, for its off state.
ui::Sprite::Painter Off(void (*icon)(render::Renderer&, const ui::ToCanvas&, const Rect&, Color)) {
  // The icon is dimmed while the stroke keeps the full alpha: at 0.8 the icon is drawn with 0.44.
  // The stroke takes only its alpha from the tint, so it stays red under any colour.
  return [icon](render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
    icon(r, m, l, Color{c.r, c.g, c.b, c.a * 0.55f});
    Slash(r, m, l, Color::Rgb(0xE8473C, c.a));
  };
}

// The built-in star in a fixed colour, for lit and unlit rating stars.
ui::Sprite::Painter StarIn(uint32_t rgb) {
  return [rgb](render::Renderer& r, const ui::ToCanvas& m, const Rect& l, Color c) {
    Color base = Color::Rgb(rgb);
    // The star is looked up at each paint, so it need not exist yet when this painter is
    // registered. If there is none, nothing is drawn.
    if (const ui::Sprite* star = ui::Sprite::Find("star"))
      star->Draw(r, m, l, Color{base.r * c.r, base.g * c.g, base.b * c.b, c.a});
  };
}

void Add(const char* name, ui::Sprite::Painter p) {
  ui::Sprite::Add(std::make_unique<ui::Sprite>(name, std::move(p)));
}
}  // namespace

void AddScreenIcons() {
  // One name stands for the whole set: once "lock" is found, none of the icons is added, so a
  // repeated call changes nothing.
  if (ui::Sprite::Find("lock")) return;
  Add("lock", Lock);
  Add("flag", Flag);
  Add("music", Music);
  Add("sound", Sound);
  Add("vibrate", Vibrate);
  // The off versions wrap the same painters, so a change to an icon's shape shows in both states.
  Add("music_off", Off(Music));
  Add("sound_off", Off(Sound));
  Add("vibrate_off", Off(Vibrate));
  Add("slash", Slash);
  Add("gear", Gear);
  Add("cart", Cart);
  Add("gift", Gift);
  Add("wheel", Wheel);
  // One painter serves three directions by its angle in radians: 0 is right, pi is left and -pi/2
  // is up.
  Add("arrow_right", [](auto& r, auto& m, auto& l, Color c) { Arrow(r, m, l, c, 0); });
  Add("arrow_left", [](auto& r, auto& m, auto& l, Color c) { Arrow(r, m, l, c, kPi); });
  Add("arrow_up", [](auto& r, auto& m, auto& l, Color c) { Arrow(r, m, l, c, -kPi / 2); });
  Add("wifi", Wifi);
  Add("grid", Grid);
  Add("rider", Rider);
  Add("skip", Skip);
  Add("film", Film);
  Add("eye", Eye);
  Add("cross", Cross);
  Add("share", Share);
  Add("star_gold", StarIn(0xFFC93C));
  Add("star_silver", StarIn(0xC3CAD9));
}
