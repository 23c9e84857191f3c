#pragma once

#include <string>
#include <vector>

#include "audio/SoundManager.h"

namespace physics {
class HingeJoint2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace physics
namespace anim {
class SkeletonAnimation;
}

/// The rules the breakable parts share: how hard a blow is, how strained a
/// joint is, and how a part comes loose.
struct BodyPartRules {
  /// Relative speed times the other body's mass; 0 against geometry without a body.
  static float Impact(const physics::Collision2D& collision);
  /// Reaction force of the first joint of `joints` in the last step (0 when none).
  static float Strain(const std::vector<physics::HingeJoint2D*>& joints);
  /// Disables `joint` and a fixed joint on the same object, if there is one.
  static void ReleaseWithFixed(physics::HingeJoint2D& joint);
  /// Sets the mix of the IK constraint `name` to 0 so the drawn limb follows its body.
  static void ReleaseIk(anim::SkeletonAnimation* skeleton, const std::string& name);
  static void SetGravity(physics::Rigidbody2D* body, float scale);
  /// What a part breaking off does to the player: `sound`, a buzz and a
  /// shake of the camera (none with screen shake off).
  static void Felt(SoundManager::AudioClip sound);
};
