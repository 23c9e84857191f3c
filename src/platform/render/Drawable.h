#pragma once

namespace render {

class Renderer;

/// Draw layers, back to front. World drawables use the world view; screens
/// draw in canvas pixels above them; ads and debug overlays go on top.
enum class DrawLayer { Background = 0, World = 100, WorldFront = 200, Ui = 1000, Overlay = 2000 };

/// Something that draws itself each rendered frame. Components implement it
/// and register with the engine's `DrawList` while enabled.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(Renderer& r) = 0;
  /// Back-to-front order; equal orders draw in registration order.
  virtual int DrawOrder() const { return static_cast<int>(DrawLayer::World); }
};

}  // namespace render
