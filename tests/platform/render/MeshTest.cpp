/*
 * Draws meshes into a small software-rendered canvas and reads single pixels back. Each test adds
 * shapes to a Mesh, draws it once through the canvas's renderer and probes colours with At.
 * Together they check coverage, draw order and blending.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace {

using engine::Vec2;
using render::Color;

/// A 100 x 100 software canvas cleared to black.
struct MeshCanvas {
  // Declaration order matters: sdl is built on surface and renderer on sdl.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  render::Renderer renderer{sdl, {}};
  MeshCanvas() { renderer.Clear({0, 0, 0, 255}); }
  ~MeshCanvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  Color At(int x, int y) {
    // SDL may still hold queued draw commands, so they must be flushed before the pixels are read.
    SDL_RenderFlush(sdl);
    // Pitch is the row length in bytes; at four bytes a pixel, dividing by 4 gives the row step in
    // pixels.
    uint32_t v = static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

const Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST(Mesh, SpansFillAPolygonWithSlopesAndStraightSidesWithoutGaps) {
  MeshCanvas c;
  render::Mesh m;
  // A slab whose top climbs from (10, 60) to (50, 20), standing to the canvas bottom and past it.
  std::vector<Vec2> slab{{10, 60}, {50, 20}, {90, 20}, {90, 200}, {10, 200}};
  m.Spans(slab, kRed, {100, 100});
  m.Draw(c.renderer);
  // The slope follows y = 70 - x: at x = 30 the top is at 40, so (30, 45) is inside, while at x =
  // 20 it is at 50, so (20, 40) is above.
  struct Probe {
    int x, y;
    Color expected;
  } probes[] = {
      {12, 99, kRed}, {89, 99, kRed},   {50, 22, kRed},   {30, 45, kRed},    // inside
      {85, 60, kRed}, {20, 40, kBlack}, {60, 10, kBlack}, {95, 50, kBlack},  // above, beside
  };
  for (const Probe& p : probes) EXPECT_EQ(c.At(p.x, p.y), p.expected) << p.x << "," << p.y;
  for (int y = 21; y < 100; ++y) EXPECT_EQ(c.At(70, y), kRed) << "row " << y;  // no seam
}

TEST(Mesh, DrawsRectanglesAndTrianglesInTheOrderAdded) {
  MeshCanvas c;
  render::Mesh m;
  m.Quad({0, 0}, {50, 0}, {50, 50}, {0, 50}, kRed);
  // Takes a corner and a size, so it spans x from 25 to 75.
  m.Rect({25, 0}, {50, 50}, kBlue);                      // over the red quad's right half
  m.Quad({50, 0}, {100, 0}, {100, 50}, {50, 50}, kRed);  // over the blue's right half
  m.Draw(c.renderer);
  EXPECT_EQ(c.At(10, 25), kRed);
  EXPECT_EQ(c.At(40, 25), kBlue);
  EXPECT_EQ(c.At(60, 25), kRed);
}

TEST(Mesh, BlendsOnlyTranslucentTriangles) {
  MeshCanvas c;
  c.renderer.FillRect({0, 0, 100, 100}, kBlue);
  render::Mesh m;
  m.Quad({0, 0}, {50, 0}, {50, 100}, {0, 100}, kRed.Faded(0.5f));
  m.Quad({50, 0}, {100, 0}, {100, 100}, {50, 100}, kRed);
  m.Gradient({0, 60}, {100, 40}, kRed, kRed);
  m.Draw(c.renderer);
  // Half red over full blue leaves about 255 / 2 in both channels; the tolerance of 2 absorbs
  // rounding.
  Color mixed = c.At(25, 30);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(c.At(75, 30), kRed);
  EXPECT_EQ(c.At(25, 80), kRed);  // an opaque gradient covers
}

}  // namespace
