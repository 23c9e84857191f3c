#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vec2.h"

namespace ui {
class RectTransform;
}

/// The rider picture that rides across the home screen, over and over.
class ChacracterInHome : public content::Registered<ChacracterInHome> {
 public:
  static void Describe(content::TypeBuilder<ChacracterInHome>& t);
  /// Anchored positions of the start and the end of a crossing.
  engine::Vec2 StartPos;
  engine::Vec2 EndPos;
  engine::Ref<ui::RectTransform> rect;
  /// Crossings per second.
  float Speed = 0.1f;
  float t = 0;

  void FixedUpdate() override;
};
