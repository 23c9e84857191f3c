/*
 * Counts frames against unscaled time and draws their rate, staying in the draw list only while
 * enabled.
 */
#include "app/FpsReadout.h"

#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace app {

void FpsReadout::OnEnable() {
  render::DrawList::Current().Add(this);
}

void FpsReadout::OnDisable() {
  render::DrawList::Current().Remove(this);
}

void FpsReadout::Update() {
  window_ += engine::Time::UnscaledDeltaTime();
  ++frames_;
  // Divides by the time really passed: 31 frames in 0.51 s show 61.
  if (window_ >= 0.5f) {
    fps_ = static_cast<float>(frames_) / window_;
    window_ = 0;
    frames_ = 0;
  }
}

void FpsReadout::Draw(render::Renderer& r) {
  r.DrawText(fmt::format("FPS {:.0f}", fps_), {8, 6}, 18, render::Color::Hex(0x30FF60));
}

}  // namespace app
