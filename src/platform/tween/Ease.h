#pragma once

namespace tween {

/// Easing curves; the default is OutQuad, as tweening libraries use.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased progress for linear progress `t` in [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace tween
