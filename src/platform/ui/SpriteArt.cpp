/*
 * Paints the built-in pictures from filled ellipses, rounded rectangles and convex polygons, and
 * hands them out as named sprites. Each painter places its shapes as fractions of the rectangle it
 * is given, so one set of numbers serves every size, and passes them with `map` to the shape
 * functions. Painters keep no state between calls. Within a picture the order of calls matters,
 * since later shapes cover earlier ones.
 */
#include "platform/ui/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::art {
namespace {
using engine::Vec2;
using render::Rect;

// Multiplies channel by channel, so a white, opaque tint leaves `base` as it is and a tint can
// only darken or fade it. A base alpha of 0.7 under a tint alpha of 0.5 gives 0.35.
Color Tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// `k` is the share cut from each side, not in total: 0.12 leaves 0.76 of the width and height. It
// must stay below 0.5, or nothing is left.
Rect Inset(const Rect& r, float k) {
  return {r.x + r.w * k, r.y + r.h * k, r.w * (1 - 2 * k), r.h * (1 - 2 * k)};
}

// The largest centred square inside `r`, so round pictures stay round.
Rect Square(const Rect& r) {
  float s = std::min(r.w, r.h);
  return {r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s};
}

// Turns fractions into a point: (0, 0) is the corner at `r.x`, `r.y` and (1, 1) the opposite one.
// `v` grows downwards, as y does.
Vec2 At(const Rect& r, float u, float v) {
  return {r.x + r.w * u, r.y + r.h * v};
}

void Coin(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  // Three discs, largest first, form the rim, the face and the centre. The centre's two colours
  // run from dark to light, opposite to the other two, which makes it look pressed in.
  shapes::FillEllipse(r, map, q, Tinted(Color::Rgb(0xF0A020), tint),
                      Tinted(Color::Rgb(0xC46A00), tint));
  shapes::FillEllipse(r, map, Inset(q, 0.12f), Tinted(Color::Rgb(0xFFE270), tint),
                      Tinted(Color::Rgb(0xF7B928), tint));
  shapes::FillEllipse(r, map, Inset(q, 0.27f), Tinted(Color::Rgb(0xF2A51C), tint),
                      Tinted(Color::Rgb(0xFFD24A), tint));
  // The highlight sits off centre and is partly transparent, so the discs drawn before it show
  // through.
  Rect shine{q.x + q.w * 0.22f, q.y + q.h * 0.16f, q.w * 0.22f, q.h * 0.14f};
  Color white = Tinted(Color::Rgb(0xFFFFFF, 0.7f), tint);
  shapes::FillEllipse(r, map, shine, white, white);
}

// Fills `local` itself rather than its centred square, so a rectangle that is not square gives an
// ellipse.
void Circle(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  shapes::FillEllipse(r, map, local, tint, tint);
}

void Play(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  Vec2 tri[3] = {At(q, 0.22f, 0.1f), At(q, 0.92f, 0.5f), At(q, 0.22f, 0.9f)};
  shapes::FillConvex(r, map, tri, 3, tint);
}

// A star is not convex, so it can't go to FillConvex whole. It is cut into a pentagon and five
// triangles, one for each tip.
void Star(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  // The centre lies a little low because the top tip reaches a full radius up, while the lower
  // tips reach only about 0.4 of the width down. The margins come out near 0.04 and 0.06.
  Vec2 c = At(q, 0.5f, 0.54f);
  float outer = q.w * 0.5f, inner = q.w * 0.21f;
  Vec2 ring[10];
  for (int i = 0; i < 10; ++i) {
    // Starts straight up at -90 degrees and turns 36 degrees a step. Even corners are the outer
    // tips, odd ones the inner notches.
    float a =
        -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / 5;
    float rad = i % 2 == 0 ? outer : inner;
    ring[i] = c + Vec2{std::cos(a), std::sin(a)} * rad;
  }
  Vec2 core[5] = {ring[1], ring[3], ring[5], ring[7], ring[9]};
  shapes::FillConvex(r, map, core, 5, tint);
  for (int i = 0; i < 10; i += 2) {
    // Joins a tip to the notches on both sides. Adding 9 modulo 10 steps back by one, so tip 0
    // takes notch 9 without a negative index.
    Vec2 point[3] = {ring[(i + 9) % 10], ring[i], ring[i + 1]};
    shapes::FillConvex(r, map, point, 3, tint);
  }
}

void Pause(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  shapes::FillRoundedRect(r, map, {q.x + q.w * 0.2f, q.y + q.h * 0.12f, q.w * 0.2f, q.h * 0.76f},
                          q.w * 0.05f, tint, tint);
  shapes::FillRoundedRect(r, map, {q.x + q.w * 0.6f, q.y + q.h * 0.12f, q.w * 0.2f, q.h * 0.76f},
                          q.w * 0.05f, tint, tint);
}

void Home(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  Vec2 roof[3] = {At(q, 0.5f, 0.08f), At(q, 0.95f, 0.5f), At(q, 0.05f, 0.5f)};
  shapes::FillConvex(r, map, roof, 3, tint);
  // The walls begin at 0.48, above the roof's lower edge at 0.5, so no gap shows between the two.
  Vec2 body[4] = {At(q, 0.18f, 0.48f), At(q, 0.82f, 0.48f), At(q, 0.82f, 0.92f),
                  At(q, 0.18f, 0.92f)};
  shapes::FillConvex(r, map, body, 4, tint);
}

void Replay(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  Vec2 c = At(q, 0.5f, 0.54f);
  float ro = q.w * 0.4f, ri = q.w * 0.25f;
  constexpr int kSteps = 24;
  // The ring is built from 24 four-cornered pieces of 12 degrees each. They run from -63 to 225
  // degrees and leave 72 degrees open. The end angle of one piece uses the same formula as the
  // start of the next, so neighbours share an edge.
  for (int i = 0; i < kSteps; ++i) {
    float a0 = -std::numbers::pi_v<float> * 0.35f +
               1.6f * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
    float a1 = -std::numbers::pi_v<float> * 0.35f +
               1.6f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSteps;
    // The corners go along the outer edge and back along the inner one. Another order could make
    // the outline cross itself, and it would no longer be convex.
    Vec2 seg[4] = {
        c + Vec2{std::cos(a0), std::sin(a0)} * ro, c + Vec2{std::cos(a1), std::sin(a1)} * ro,
        c + Vec2{std::cos(a1), std::sin(a1)} * ri, c + Vec2{std::cos(a0), std::sin(a0)} * ri};
    shapes::FillConvex(r, map, seg, 4, tint);
  }
  // The arrowhead sits at the start angle of the ring, halfway between its inner and outer radius.
  float a = -std::numbers::pi_v<float> * 0.35f;
  Vec2 tip = c + Vec2{std::cos(a), std::sin(a)} * ((ro + ri) / 2);
  Vec2 head[3] = {tip + Vec2{-q.w * 0.2f, -q.h * 0.02f}, tip + Vec2{q.w * 0.08f, -q.h * 0.2f},
                  tip + Vec2{q.w * 0.06f, q.h * 0.12f}};
  shapes::FillConvex(r, map, head, 3, tint);
}

void Hand(render::Renderer& r, const ToCanvas& map, const Rect& local, Color tint) {
  Rect q = Square(local);
  Color skin = Tinted(Color::Rgb(0xFFFFFF), tint);
  // The finger's corner radius is half its width, which rounds the tip fully. It runs down to 0.6,
  // well into the palm that starts at 0.4.
  shapes::FillRoundedRect(r, map, {q.x + q.w * 0.38f, q.y, q.w * 0.2f, q.h * 0.6f}, q.w * 0.1f,
                          skin, skin);
  shapes::FillRoundedRect(r, map, {q.x + q.w * 0.2f, q.y + q.h * 0.4f, q.w * 0.62f, q.h * 0.55f},
                          q.w * 0.18f, skin, skin);
}

std::unique_ptr<Sprite> Make(const char* name, Sprite::Painter p) {
  return std::make_unique<Sprite>(name, std::move(p));
}
}  // namespace

// Builds new sprites on each call and passes their ownership to the caller. The names are the ones
// data uses to ask for a picture, so renaming one breaks the screens that name it.
std::vector<std::unique_ptr<Sprite>> BuiltinSprites() {
  std::vector<std::unique_ptr<Sprite>> out;
  out.push_back(Make("coin", Coin));
  out.push_back(Make("circle", Circle));
  out.push_back(Make("play", Play));
  out.push_back(Make("star", Star));
  out.push_back(Make("pause", Pause));
  out.push_back(Make("home", Home));
  out.push_back(Make("replay", Replay));
  out.push_back(Make("hand", Hand));
  return out;
}

}  // namespace ui::art
