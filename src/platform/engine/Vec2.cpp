/*
 * Vector rotation and angle wrapping.
 */
#include "platform/engine/Vec2.h"

namespace engine {

Vec2 Vec2::Rotated(float degrees) const {
  float r = degrees * kDegToRad;
  float c = std::cos(r);
  float s = std::sin(r);
  return {x * c - y * s, x * s + y * c};
}

// One correction is enough because fmod leaves less than a full turn: 270 becomes -90, -180
// becomes 180.
float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

}  // namespace engine
