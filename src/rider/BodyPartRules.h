#pragma once

#include <span>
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
namespace render {
class ParticleSystem;
}
class ChacracterBase;

/// A part coming off, as the arm, the leg and the head describe it.
struct BreakingPart {
  const std::vector<physics::HingeJoint2D*>& joints;
  /// The arm's joints come loose alone; the others take the fixed joint
  /// beside each with them.
  bool withFixed;
  /// Fall freely from now on.
  std::span<physics::Rigidbody2D* const> bodies;
  anim::SkeletonAnimation* skeleton;
  /// The drawn limbs that follow their bodies from now on.
  std::span<const std::string> ikNames;
  SoundManager::AudioClip sound;
  bool& broken;
  ChacracterBase* rider;
  render::ParticleSystem* blood;
};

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
  /// Lets `part` come off: its joints released, its bodies falling and its
  /// limbs following them, the break heard and felt the first time only, the
  /// part marked broken, the rider asked whether it died, and blood.
  static void Break(const BreakingPart& part);
};
