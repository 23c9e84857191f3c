/*
 * Draws one three-point line into a software SDL surface and reads pixels back to see where it
 * landed. The line's object stands at (0, 2), so the same points show at height 0 when taken as
 * world coordinates and at height 2 when taken through the transform.
 */
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/EngineFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace {

using engine::Vec2;
using render::Color;

Color PixelAt(SDL_Surface* surface, const render::Renderer& r, Vec2 world) {
  Vec2 s = r.WorldToScreen(world);
  auto* px = static_cast<uint32_t*>(surface->pixels);
  // The pitch counts bytes and a pixel takes 4, so pitch / 4 is one row in pixels.
  uint32_t v = px[static_cast<int>(s.y) * (surface->pitch / 4) + static_cast<int>(s.x)];
  Color c;
  SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(LineRenderer, DrawsItsPointsInWorldOrThroughItsTransform) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("rope");
  o->transform().SetPosition({0, 2});
  auto* line = o->AddComponent<render::LineRenderer>();
  line->positions = {{-3, 0}, {0, 0}, {3, 0}};
  line->color = {255, 255, 0, 255};
  line->SetPosition(7, {9, 9});  // out of range: ignored
  EXPECT_EQ(line->GetPosition(2), (Vec2{3, 0}));
  EXPECT_EQ(line->GetPosition(-1), (Vec2{}));

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The enclosing block ends this object's life before the SDL renderer it was given is
    // destroyed.
    render::Renderer r(sdl, {});
    render::WorldView view;
    view.width = view.height = 100;
    r.SetWorldView(view);
    const Color yellow{255, 255, 0, 255}, black{0, 0, 0, 255};
    for (bool world : {true, false}) {
      line->useWorldSpace = world;
      // Without clearing on each pass, the first pass's line at height 0 would still be yellow
      // where the second expects black.
      r.Clear(black);
      w.engine.System<render::DrawList>().DrawAll(r);
      EXPECT_EQ(PixelAt(surface, r, {-1.5f, world ? 0.0f : 2.0f}), yellow) << world;
      EXPECT_EQ(PixelAt(surface, r, {-1.5f, world ? 2.0f : 0.0f}), black) << world;
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
