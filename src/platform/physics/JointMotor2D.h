#pragma once

namespace physics {

/// A joint motor: the speed it drives to (degrees per second) and the
/// largest torque it may use to get there.
struct JointMotor2D {
  float motorSpeed = 0.0f;
  float maxMotorTorque = 10000.0f;
};

/// A hinge's allowed turn, in degrees relative to its rest angle.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 0.0f;
};

/// A wheel's spring along its axis: `angle` is the axis direction in world
/// degrees (90 = vertical), `frequency` in hertz (0 = rigid).
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;
  float angle = 90.0f;
};

}  // namespace physics
