/*
 * Draws props into an off-screen surface and checks them by the colour of single pixels and by the
 * state that drawing leaves in the component. Canvas::Draw clears the picture and runs the
 * engine's draw list, so a changed position or switch is visible only after another Draw. Neither
 * test body steps the engine between its draws.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "level/mechanisms/StateLamp.h"
#include "level/mechanisms/Switch.h"
#include "level/scenery/Mount.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace {

using engine::Vec2;

/// A 200 x 200 software canvas over the world around (0, 10), 5 pixels a unit.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  render::Renderer renderer{sdl, {}};

  Canvas() {
    render::WorldView view;
    view.width = view.height = 200;
    // 200 pixels at 5 a unit show 40 units each way: x from -20 to 20 and y from -10 to 30.
    view.pixelsPerUnit = 5;
    view.center = {0, 10};
    renderer.SetWorldView(view);
  }
  ~Canvas() {
    // The SDL renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Draw(engine::Engine& e) {
    renderer.Clear({0, 0, 0, 255});
    e.System<render::DrawList>().DrawAll(renderer);
  }
  render::Color At(Vec2 world) const {
    Vec2 s = renderer.WorldToScreen(world);
    auto* px = static_cast<uint32_t*>(surface->pixels);
    // The pitch is the row length in bytes, padding included, so a quarter of it is the row length
    // in 32-bit pixels. No bounds are checked: the point must lie inside the view. World (4, 10)
    // becomes pixel (120, 100).
    uint32_t v = px[static_cast<int>(s.y) * (surface->pitch / 4) + static_cast<int>(s.x)];
    render::Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

TEST(Mount, StandsOnTheSolidStaticGroundBelowWhereverThePropIsAndFollowsItUp) {
  physicstest::PhysicsScene scene;
  scene.Box("Ground", {0, -1}, {40, 2});  // top at y 0
  // This trigger spans y 5.5 to 6.5, between the prop and the ground, so a search that counted
  // triggers would put the footing at 6.5 and not at 0.
  scene.Box("Sensor", {0, 6}, {40, 1})->GetComponent<physics::Collider2D>()->SetIsTrigger(true);
  engine::GameObject* prop = scene.w.engine.CreateObject("Crossbow");
  prop->transform().SetPosition({3, 20});
  prop->transform().SetLocalScale({1, 0});  // a sinking prop keeps its post
  auto* mount = prop->AddComponent<Mount>();
  mount->from = {1, 0};
  Canvas canvas;
  canvas.Draw(scene.w.engine);
  ASSERT_TRUE(mount->footing());
  // The footing is below the prop's x plus the offset in from: 3 + 1 = 4, and after the move -5 +
  // 1 = -4.
  EXPECT_NEAR(mount->footing()->x, 4, 1e-4f);
  EXPECT_NEAR(mount->footing()->y, 0, 1e-3f);  // through the trigger, onto the ground
  EXPECT_EQ(canvas.At({4, 10}), mount->color);
  prop->transform().SetPosition({-5, 15});
  canvas.Draw(scene.w.engine);
  EXPECT_NEAR(mount->footing()->x, -4, 1e-4f);
}

TEST(StateLamp, ShowsWhetherItsSwitchWasPressed) {
  physicstest::PhysicsScene scene;
  engine::GameObject* button = scene.w.engine.CreateObject("Switch");
  auto* sw = button->AddComponent<Switch>();
  engine::GameObject* lamp = scene.w.engine.CreateObject("Lamp");
  lamp->transform().SetPosition({0, 5});
  auto* state = lamp->AddComponent<StateLamp>();
  state->target = sw;
  Canvas canvas;
  Vec2 bulb{0, 5 + state->height};
  canvas.Draw(scene.w.engine);
  render::Color off = canvas.At(bulb);
  EXPECT_GT(off.r, off.g);
  // The flag is set directly, without a press, so the lamp has to read its switch when it is
  // drawn.
  sw->isOn = true;
  canvas.Draw(scene.w.engine);
  EXPECT_EQ(canvas.At(bulb), state->on);
}

}  // namespace
