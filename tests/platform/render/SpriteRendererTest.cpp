/*
 * Draws sprite shapes through the engine's draw list onto a software canvas and compares the
 * pixels at chosen world points. An enabled sprite has an entry in the list, and the tests call
 * DrawAll themselves, so a change to the sprite shows without running an engine frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/EngineFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Vec2;
using render::Color;
using render::SpriteShape;

/// A small software canvas to read drawn pixels back from.
struct Surface {
  // Initialization follows this order: the SDL renderer needs the surface, and the wrapper needs
  // the SDL renderer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  render::Renderer renderer{sdl, {}};

  Surface() {
    render::WorldView view;
    view.width = view.height = 100;
    // At 10 pixels per unit, the 100-pixel canvas spans 10 world units each way.
    view.pixelsPerUnit = 10;
    renderer.SetWorldView(view);
    renderer.Clear({0, 0, 0, 255});
  }
  ~Surface() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  /// The pixel at world point `p`.
  Color At(Vec2 p) const {
    Vec2 s = renderer.WorldToScreen(p);
    auto* px = static_cast<uint32_t*>(surface->pixels);
    // The pitch is in bytes, so it is divided by the 4 bytes of a pixel to step by rows.
    uint32_t v = px[static_cast<int>(s.y) * (surface->pitch / 4) + static_cast<int>(s.x)];
    Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

SpriteShape Rect(Vec2 center, Vec2 size, Color c) {
  SpriteShape s;
  s.kind = SpriteShape::Kind::Rect;
  s.center = center;
  s.size = size;
  s.color = c;
  return s;
}

TEST(SpriteRenderer, DrawsShapesThroughTheTransformTintedAndRepeated) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("picture");
  auto* sprite = o->AddComponent<render::SpriteRenderer>();
  // White, so that the sprite's red tint comes out as plain red.
  SpriteShape bar = Rect({0, 0}, {1, 1}, {255, 255, 255, 255});
  bar.repeat = 3;
  bar.step = {2, 0};
  sprite->shapes = {bar};
  sprite->color = {255, 0, 0, 255};
  o->transform().SetPosition({-2, 1});
  o->transform().SetLocalScale({2, 2});

  Surface s;
  w.engine.System<render::DrawList>().DrawAll(s.renderer);
  // Copies at local x 0, 2, 4 become world x -2, 2, 6 at scale 2; gaps stay dark.
  for (float x : {-2.0f, 2.0f}) EXPECT_EQ(s.At({x, 1}), (Color{255, 0, 0, 255})) << x;
  // At scale 2 the first copy covers world x from -3 to -1, the second from 1 to 3, and both cover
  // y from 0 to 2. So x = 0 falls in the gap and y = 3 lies above the bars.
  EXPECT_EQ(s.At({0, 1}), (Color{0, 0, 0, 255}));
  EXPECT_EQ(s.At({-2, 3}), (Color{0, 0, 0, 255}));
}

TEST(SpriteRenderer, DisabledOrTransparentDrawsNothing) {
  enginetest::VirtualEngine w;
  auto& list = w.engine.System<render::DrawList>();
  // Taken before the sprite exists, so the checks hold whatever else is in the list.
  size_t others = list.size();
  engine::GameObject* o = w.engine.CreateObject("picture");
  auto* sprite = o->AddComponent<render::SpriteRenderer>();
  sprite->shapes = {Rect({0, 0}, {2, 2}, {0, 255, 0, 255})};
  EXPECT_EQ(list.size(), others + 1);
  sprite->SetEnabled(false);
  EXPECT_EQ(list.size(), others);
  sprite->SetEnabled(true);
  sprite->color.a = 0;

  Surface s;
  list.DrawAll(s.renderer);
  EXPECT_EQ(s.At({0, 0}), (Color{0, 0, 0, 255}));
  // Restoring the alpha alone brings the square back, which shows that nothing else had hidden it.
  sprite->color.a = 255;
  list.DrawAll(s.renderer);
  EXPECT_EQ(s.At({0, 0}), (Color{0, 255, 0, 255}));
}

}  // namespace
