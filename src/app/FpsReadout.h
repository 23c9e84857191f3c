#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Drawable.h"

namespace app {

/// A frames-per-second figure in the top-left corner of the window, averaged
/// over the last half second of real time.
class FpsReadout : public engine::ComponentOf<FpsReadout>, public render::Drawable {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(render::DrawLayer::Overlay) + 100; }
  float fps() const { return fps_; }

 private:
  float fps_ = 0;
  float window_ = 0;
  int frames_ = 0;
};

}  // namespace app
