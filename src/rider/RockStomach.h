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

/// The stomach: a hazard that touches it kills the rider.
class RockStomach : public content::Registered<RockStomach>,
                    public ChacterBody,
                    public CharaterDie {
 public:
  static void Describe(content::TypeBuilder<RockStomach>& t);

  /// Released when a hazard kills through the stomach.
  std::vector<physics::HingeJoint2D*> joints;
  render::ParticleSystem* _fxBlood = nullptr;

  void Die() override;
  void PlayFxBlood() override;
};
