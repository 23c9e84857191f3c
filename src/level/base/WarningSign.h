#pragma once

#include "platform/content/Registered.h"

namespace render {
class SpriteRenderer;
}

/// A sign whose board and icon pulse between two alphas while it is active.
/// It has no effect on play.
class WarningSign : public content::Registered<WarningSign> {
 public:
  static void Describe(content::TypeBuilder<WarningSign>& t);

  render::SpriteRenderer* SignBoard = nullptr;
  render::SpriteRenderer* Icon = nullptr;
  /// Alpha units per second.
  float blinkSpeed = 1.5f;
  float minAlpha = 0.3f;
  float maxAlpha = 1.0f;

  void Start() override;

 private:
  engine::Routine Pulse();
  void ApplyAlpha(float alpha);
};
