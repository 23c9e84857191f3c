#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Joint2D.h"

namespace physics {

/// Holds its object at its pose relative to the connected body; rigid with
/// a frequency of 0, springy otherwise.
class FixedJoint2D : public content::Registered<FixedJoint2D, Joint2D> {
 public:
  static void Describe(content::TypeBuilder<FixedJoint2D>& t);

  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

 protected:
  b2Joint* Build(b2World& world, const JointFrame& frame) override;

 private:
  void ApplySpring();
  float frequency_ = 0.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace physics
