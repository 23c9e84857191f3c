#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vec2.h"

namespace camera {

/// One transform the camera follows, until its object is destroyed. The influences weigh it against
/// the other targets per axis (0 = ignored on that axis); it fades in over `blendTime` seconds
/// after it is added.
struct CameraTarget {
  engine::Ref<engine::Transform> target;
  float horizontalInfluence = 1.0f;
  float verticalInfluence = 1.0f;
  float blendTime = 0.0f;
  engine::Vec2 offset;
  float blend = 1.0f;  // 0..1, how far it has faded in
};

/// An authored screen shake: `amplitude` world units, fading out over
/// `duration` seconds, wobbling `frequency` times a second.
struct ShakePreset {
  float amplitude = 0.25f;
  float duration = 0.35f;
  float frequency = 18.0f;
};

}  // namespace camera
