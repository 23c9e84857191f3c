/*
 * Checks what the test ad surface draws and which touches it takes. The drawing test renders the
 * engine's draw list into a software canvas in memory and reads single pixels back, so it needs no
 * window. It draws again after each change, because the canvas holds only the result of the last
 * draw. The touch test pushes pointer events and calls the surface's frame step directly, then
 * looks at which of them were marked consumed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/EngineFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/TestAdSurface.h"

namespace {

/// Draws the engine's draw list into an offscreen software canvas.
struct OffscreenCanvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  // Built from sdl, so it must stay declared after it; members are initialised in declaration
  // order.
  std::unique_ptr<render::Renderer> renderer =
      std::make_unique<render::Renderer>(sdl, render::DefaultFontPaths());
  ~OffscreenCanvas() {
    // The renderer draws through sdl, and sdl draws into the surface, so they are released in that
    // order.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Draw(engine::Engine& e) {
    // Clearing to black makes any pixel that nothing draws on read as 0.
    renderer->Clear({0, 0, 0, 255});
    e.System<render::DrawList>().DrawAll(*renderer);
  }
  uint32_t Pixel(float x, float y) const {
    // The pitch is in bytes, so the row is found with a byte pointer before it is read as 32-bit
    // pixels. The mask drops alpha. Coordinates are not checked and must lie inside 540 x 960.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<int>(y) * surface->pitch;
    return reinterpret_cast<uint32_t*>(row)[static_cast<int>(x)] & 0xFFFFFF;
  }
};

TEST(TestAdSurface, DrawsTheFullScreenAdItsCloseButtonOnceClosableAndVisiblePlaceholders) {
  enginetest::VirtualEngine w;
  auto& surface = w.engine.System<sdk::TestAdSurface>();
  OffscreenCanvas canvas;
  ASSERT_TRUE(canvas.sdl);

  sdk::AdPlaceholder banner;
  banner.label = "Test banner";
  // 885 + 75 = 960, so the banner fills the bottom strip of the canvas.
  banner.rect = {0, 885, 540, 75};
  banner.background = {10, 200, 30, 255};
  banner.visible = true;
  surface.AddPlaceholder(banner);
  canvas.Draw(w.engine);
  // The background {10, 200, 30} is 0A, C8, 1E in hex.
  EXPECT_EQ(canvas.Pixel(20, 900), 0x0AC81Eu) << "the banner's zone shows its placeholder";
  EXPECT_EQ(canvas.Pixel(20, 400), 0u) << "nothing drawn outside it";

  sdk::FullScreenTestAd ad;
  ad.label = "Test rewarded ad";
  ad.completeAfterSeconds = 2.0;
  ASSERT_TRUE(surface.Present(ad));
  sdk::AdRect close = sdk::TestAdSurface::CloseButtonRect();
  // Probes the middle of the button, 4 pixels below its top edge.
  float cx = close.x + close.w / 2, cy = close.y + 4;
  canvas.Draw(w.engine);
  // The ad's own colour is sampled instead of fixed here, so later checks only compare against it.
  uint32_t background = canvas.Pixel(30, 300);
  EXPECT_NE(background, 0u) << "the ad covers the screen";
  EXPECT_EQ(canvas.Pixel(20, 900), background) << "and the banner";
  EXPECT_EQ(canvas.Pixel(cx, cy), background) << "no close button before the ad played";

  // Just past the 2.0 s after which the ad counts as complete.
  w.Run(2.1);
  canvas.Draw(w.engine);
  EXPECT_NE(canvas.Pixel(cx, cy), background) << "close button shown";
}

}  // namespace

namespace {

TEST(TestAdSurface, TakesTouchesThatStartOnItAndLetsReleasesPass) {
  using Phase = engine::PointerEvent::Phase;
  enginetest::VirtualEngine w;
  auto& surface = w.engine.System<sdk::TestAdSurface>();
  sdk::AdPlaceholder banner;
  banner.rect = {0, 885, 540, 75};
  banner.visible = true;
  surface.AddPlaceholder(banner);
  engine::Input& in = w.engine.input();
  in.PushPointer({1, Phase::Down, {20, 900}});
  in.PushPointer({2, Phase::Down, {20, 400}});
  // Called directly instead of through a whole engine frame, so the pointers are still listed for
  // the checks below.
  surface.OnFrame();
  EXPECT_TRUE(in.Pointers()[0].consumed) << "a touch on the banner is the banner's";
  EXPECT_FALSE(in.Pointers()[1].consumed) << "a touch elsewhere reaches the screens";
  // Empties the list, so index 0 below is the next event pushed.
  in.EndFrame();

  sdk::FullScreenTestAd ad;
  ad.completeAfterSeconds = 1.0;
  ASSERT_TRUE(surface.Present(ad));
  in.PushPointer({2, Phase::Down, {20, 400}});
  in.PushPointer({3, Phase::Up, {20, 500}});
  surface.OnFrame();
  EXPECT_TRUE(in.Pointers()[0].consumed) << "a full-screen ad takes every new touch";
  EXPECT_FALSE(in.Pointers()[1].consumed);
}

}  // namespace
