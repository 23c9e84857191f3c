#pragma once

namespace physics {

/// How a rigid body moves: by forces, by code only, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Whether a push is a continuous force (scaled by the step) or an impulse.
enum class ForceMode2D { Force = 0, Impulse = 1 };

}  // namespace physics
