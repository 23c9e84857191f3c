#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "rider/ChacterBody.h"
#include "rider/CharaterDie.h"

namespace physics {
class HingeJoint2D;
}
namespace render {
class ParticleSystem;
}
class RockHead;

/// The head as hazards see it: killing through it, a drone's blast, blood.
class CharacterHead : public content::Registered<CharacterHead>,
                      public CharaterDie,
                      public ChacterBody {
 public:
  static void Describe(content::TypeBuilder<CharacterHead>& t);

  /// The joints that hold the head on.
  std::vector<physics::HingeJoint2D*> joints;
  RockHead* Head = nullptr;
  render::ParticleSystem* _fxBlood = nullptr;
  bool isDie = false;

  /// Once: releases `joints` and kills the current rider.
  void Die() override;
  /// The head breaks off (sound, vibration, blood), then `Die`.
  void DieByDrone();
  void PlayFxBlood() override;
};
