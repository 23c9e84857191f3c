#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/Binder.h"

namespace ui {
class RectTransform;
}

/// The rider picture that rides across the home screen, over and over.
class ChacracterInHome : public engine::ComponentOf<ChacracterInHome>, public ui::Bindable {
 public:
  /// Anchored positions of the start and the end of a crossing.
  engine::Vec2 StartPos;
  engine::Vec2 EndPos;
  ui::RectTransform* rect = nullptr;
  /// Crossings per second.
  float Speed = 0.1f;
  float t = 0;

  void FixedUpdate() override;
  void Bind(ui::Binder& b) override;
};
