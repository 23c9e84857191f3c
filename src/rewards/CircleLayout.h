#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

/// Places its elements evenly on a circle when the scene starts: element i
/// at `360 / n * i + additionalAngle` degrees counter-clockwise from the x
/// axis, `radius` pixels from its anchor (with eight elements and 22.5, each
/// in the middle of its 45-degree sector).
class CircleLayout : public content::Registered<CircleLayout> {
 public:
  static void Describe(content::TypeBuilder<CircleLayout>& t);

  std::vector<engine::Ref<ui::RectTransform>> elements;
  float radius = 100;
  float additionalAngle = 22.5f;

  void Start() override;
};
