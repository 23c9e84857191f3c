#pragma once

#include <string>

class b2World;

namespace physics {

/// A digest of the world's state: every body's position, angle and linear
/// and angular velocity, bit for bit, in the world's body order. Two runs
/// that drift apart by one ulp anywhere get different hashes. 16 hex digits.
std::string WorldHash(const b2World& world);

}  // namespace physics
