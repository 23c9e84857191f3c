/*
 * Builds a Box2D weld joint from a frequency and damping ratio, and pushes later changes of either
 * into the live joint without rebuilding it.
 */
#include "platform/physics/FixedJoint2D.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "platform/content/TypeBuilder.h"

namespace physics {

void FixedJoint2D::Describe(content::TypeBuilder<FixedJoint2D>& t) {
  t.Field("frequency", &FixedJoint2D::frequency_)
      .Field("dampingRatio", &FixedJoint2D::dampingRatio_);
}

b2Joint* FixedJoint2D::Build(b2World& world, const JointFrame& f) {
  b2WeldJointDef def;
  f.FillAnchored(def);
  // At 0 the definition keeps its default stiffness and damping of 0, which Box2D treats as rigid.
  if (frequency_ > 0.0f)
    b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
  return world.CreateJoint(&def);
}

void FixedJoint2D::ApplySpring() {
  auto* weld = static_cast<b2WeldJoint*>(joint());
  // Without a live joint the stored fields are enough: the next Build reads them.
  if (!weld) return;
  float stiffness = 0.0f, damping = 0.0f;
  if (frequency_ > 0.0f)
    b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, weld->GetBodyA(),
                       weld->GetBodyB());
  weld->SetStiffness(stiffness);
  weld->SetDamping(damping);
}

void FixedJoint2D::SetFrequency(float hertz) {
  frequency_ = hertz;
  ApplySpring();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = ratio;
  ApplySpring();
}

}  // namespace physics
