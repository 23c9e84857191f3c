/*
 * Builds a small rider with bodies, colliders and joints, clones it and checks the copy. Set
 * values must carry over, while Box2D bodies, fixtures and joints must be the copy's own.
 * References between parts must point inside the copy, not back at the source.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

using physics::Rigidbody2D;
using physicstest::PhysicsScene;

namespace {

TEST(Clone, KeepsEveryFieldAndSharesNoBox2DObjects) {
  PhysicsScene s;
  engine::GameObject* root = s.w.engine.CreateObject("Rider");
  auto* rb = root->AddComponent<Rigidbody2D>();
  // Set to values that differ from one another, so a field that is dropped or mixed up in the copy
  // is likely to show.
  rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
  rb->SetGravityScale(3);
  rb->SetMass(4);
  rb->SetDrag(0.5f);
  rb->SetAngularDrag(0.7f);
  rb->SetFreezeRotation(true);
  rb->SetBullet(true);
  auto* capsule = root->AddComponent<physics::CapsuleCollider2D>();
  capsule->SetSize({0.4f, 2});
  capsule->SetDirection(physics::CapsuleDirection2D::Horizontal);
  capsule->SetIsTrigger(true);
  capsule->SetOffset({0.1f, 0.2f});
  capsule->SetDensity(3);
  capsule->SetFriction(0.9f);
  capsule->SetBounciness(0.3f);
  engine::GameObject* arm = s.w.engine.CreateObject("Arm", &root->transform());
  arm->AddComponent<Rigidbody2D>();
  auto* hinge = arm->AddComponent<physics::HingeJoint2D>();
  // The arm's hinge points up to the root and the root's wheel joint below points down to the arm.
  // No order of copying the objects would have both targets ready, so references need resolving
  // across the whole copied tree.
  hinge->SetConnectedBody(rb);
  hinge->SetAnchor({0, 0.5f});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 45});
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 500});
  hinge->SetEnableCollision(true);
  auto* wheel = root->AddComponent<physics::WheelJoint2D>();
  wheel->SetConnectedBody(arm->GetComponent<Rigidbody2D>());
  wheel->SetSuspension({0.2f, 5, 80});
  // One step runs first, so the clone is taken from a scene already in use.
  s.Step();

  engine::GameObject* copy = s.w.engine.Instantiate(*root);
  auto* rb2 = copy->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb2->bodyType(), physics::RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb2->gravityScale(), 3);
  // The component reports the mass it was given, even though Box2D treats a kinematic body as
  // having none.
  EXPECT_EQ(rb2->mass(), 4);
  EXPECT_EQ(rb2->drag(), 0.5f);
  EXPECT_EQ(rb2->angularDrag(), 0.7f);
  EXPECT_TRUE(rb2->freezeRotation());
  EXPECT_TRUE(rb2->isBullet());
  // No step has run since the clone, so the body must exist as soon as Instantiate returns. Null
  // is ruled out first, as it would pass the inequality below.
  ASSERT_NE(rb2->body(), nullptr);
  EXPECT_NE(rb2->body(), rb->body());
  auto* capsule2 = copy->GetComponent<physics::CapsuleCollider2D>();
  EXPECT_EQ(capsule2->size(), (engine::Vec2{0.4f, 2}));
  EXPECT_EQ(capsule2->direction(), physics::CapsuleDirection2D::Horizontal);
  EXPECT_TRUE(capsule2->isTrigger());
  EXPECT_EQ(capsule2->offset(), (engine::Vec2{0.1f, 0.2f}));
  EXPECT_EQ(capsule2->density(), 3);
  EXPECT_EQ(capsule2->friction(), 0.9f);
  EXPECT_EQ(capsule2->bounciness(), 0.3f);
  EXPECT_EQ(capsule2->attachedRigidbody(), rb2);
  // Equal lists would mean that both colliders hold the same Box2D fixtures.
  EXPECT_NE(capsule2->fixtures(), capsule->fixtures());

  auto* hinge2 = copy->transform().GetChild(0)->gameObject().GetComponent<physics::HingeJoint2D>();
  // The root's copy, not the source body the hinge was set to.
  EXPECT_EQ(hinge2->connectedBody(), rb2);
  EXPECT_EQ(hinge2->anchor(), (engine::Vec2{0, 0.5f}));
  EXPECT_TRUE(hinge2->useLimits());
  EXPECT_EQ(hinge2->limits().min, -30);
  EXPECT_EQ(hinge2->limits().max, 45);
  EXPECT_TRUE(hinge2->useMotor());
  EXPECT_EQ(hinge2->motor().motorSpeed, 90);
  EXPECT_EQ(hinge2->motor().maxMotorTorque, 500);
  EXPECT_TRUE(hinge2->enableCollision());
  // The joint too must be there without a step, and be a different one from the source's.
  ASSERT_NE(hinge2->joint(), nullptr);
  EXPECT_NE(hinge2->joint(), hinge->joint());
  auto* wheel2 = copy->GetComponent<physics::WheelJoint2D>();
  EXPECT_EQ(wheel2->connectedBody(),
            copy->transform().GetChild(0)->gameObject().GetComponent<Rigidbody2D>());
  // The suspension was given as {0.2, 5, 80}, which is damping ratio, frequency, angle; each is
  // checked by name, so a swap would show.
  EXPECT_EQ(wheel2->suspension().frequency, 5);
  EXPECT_EQ(wheel2->suspension().angle, 80);
  EXPECT_EQ(wheel2->suspension().dampingRatio, 0.2f);
}

}  // namespace
