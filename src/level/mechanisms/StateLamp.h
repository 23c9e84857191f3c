#pragma once

#include "platform/content/Registered.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

class Switch;

/// A lamp on a short post beside a switch: `off` until the switch is
/// pressed, then `on`. It stands at its object's position upright and full
/// size, even while the switch it watches sinks away.
class StateLamp : public content::Registered<StateLamp>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<StateLamp>& t);

  Switch* target = nullptr;
  /// Height of the lamp over the post's foot, world units.
  float height = 4.5f;
  render::Color off = render::Color::Hex(0xd8342c);
  render::Color on = render::Color::Hex(0x3ddc5a);
  int sortingOrder = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override;

 private:
  render::Mesh mesh_;
};
