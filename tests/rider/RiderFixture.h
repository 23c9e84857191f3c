/*
 * Builds a small hinged rider inside a level, with no gravity, for tests that break or kill it.
 * The constructor makes the torso first, because the head and limbs are hinged to its body, then
 * wires each part to the rider, its hinge, its blood and its sound. The helpers also let tests
 * count vibrations and make up blows. The pointers and the two clips stay available to the tests,
 * which compare state before and after an action.
 */
#pragma once

#include "level/LevelGame.h"
#include "platform/audio/Haptics.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/CharacterHead.h"
#include "rider/RockArm.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"
#include "rider/RockStomach.h"

namespace ridertest {

/// A small rider for the body's rules: a torso body, a head, two arms and two
/// legs, each a body hinged to the torso with its own blood and sound, and
/// no skeleton. It floats (no gravity) so nothing but the test touches it.
struct RiderFixture : leveltest::LevelGame {
  RiderFixture() {
    world().SetGravity({0, 0});
    engine::GameObject& root = rider->gameObject();
    chest = Part(root, "Chest", {0, 0});
    // The torso's body is the one whose gravity scale the death tests watch.
    rider->rbBody = chest->GetComponent<physics::Rigidbody2D>();
    engine::GameObject* h = Part(root, "Head", {0, 1.5f}, chest);
    head = h->AddComponent<RockHead>();
    head->chacracterBase = rider;
    // RockHead and CharacterHead both list this same hinge, so releasing it through either one is
    // visible through the other.
    head->hingeJoins = {h->GetComponent<physics::HingeJoint2D>()};
    head->_fxBlood = Blood(*h);
    head->_sfxSmash = &smash;
    characterHead = h->AddComponent<CharacterHead>();
    characterHead->Head = head;
    characterHead->joints = head->hingeJoins;
    rider->head = head;
    rider->characterHead = characterHead;
    rider->armLeft = Arm(root, "ArmL", {-1, 0.5f});
    rider->armRight = Arm(root, "ArmR", {1, 0.5f});
    rider->legLeft = Leg(root, "LegL", {-0.4f, -1.5f});
    rider->legRight = Leg(root, "LegR", {0.4f, -1.5f});
    // The stomach sits on the torso object itself and has no body or hinge of its own. Unlike the
    // other parts, it has no fields set here.
    stomach = chest->AddComponent<RockStomach>();
    // One step runs with everything connected, so tests start from a scene that is already
    // running.
    Step();
  }

  engine::GameObject* Part(engine::GameObject& root, const char* name, engine::Vec2 at,
                           engine::GameObject* parent = nullptr) {
    // All parts are direct children of the root; only the hinge ties them to the torso. The parent
    // must already have a Rigidbody2D, and a null parent means no hinge, as for the torso itself.
    engine::GameObject* o = root.CreateChild(name);
    o->transform().SetPosition(at);
    o->AddComponent<physics::Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<physics::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    if (parent) {
      auto* j = o->AddComponent<physics::HingeJoint2D>();
      j->SetConnectedBody(parent->GetComponent<physics::Rigidbody2D>());
    }
    return o;
  }
  render::ParticleSystem* Blood(engine::GameObject& o) {
    auto* p = o.CreateChild("Blood")->AddComponent<render::ParticleSystem>();
    // With a fixed 5 particles per burst, the particle count tells how often the effect was
    // played: 10 means twice.
    p->count = 5;
    return p;
  }
  RockArm* Arm(engine::GameObject& root, const char* name, engine::Vec2 at) {
    // Hinges the arm to the torso, so chest must be set before this is called.
    engine::GameObject* o = Part(root, name, at, chest);
    auto* arm = o->AddComponent<RockArm>();
    arm->chacracterBase = rider;
    arm->hingeJoins = {o->GetComponent<physics::HingeJoint2D>()};
    // There is no separate forearm: the elbow body is the arm's own body, so a change to its
    // gravity scale acts on the whole arm.
    arm->rbElbow = o->GetComponent<physics::Rigidbody2D>();
    arm->_fxBlood = Blood(*o);
    arm->_sfxFall = &fall;
    return arm;
  }
  RockLeg* Leg(engine::GameObject& root, const char* name, engine::Vec2 at) {
    engine::GameObject* o = Part(root, name, at, chest);
    auto* leg = o->AddComponent<RockLeg>();
    leg->chacracterBase = rider;
    leg->hingeJoins = {o->GetComponent<physics::HingeJoint2D>()};
    // Both lists hold the one hinge, so it can be released by a break as well as by a kill through
    // the leg.
    leg->joints = leg->hingeJoins;
    leg->rbKnee = o->GetComponent<physics::Rigidbody2D>();
    leg->_fxBlood = Blood(*o);
    leg->_sfxFall = &fall;
    return leg;
  }
  // The total keeps growing, so tests store it first and compare the difference.
  int Vibrations() { return w.engine.System<audio::Haptics>().PlayedCount(); }
  /// A blow from a body of mass `mass` at relative speed `speed`.
  static physics::Collision2D Blow(physics::Rigidbody2D& other, float speed) {
    // The collision only points to the other body, so that body must outlive it. Nothing is
    // simulated; the caller passes the result to a collision handler itself.
    physics::Collision2D c;
    c.rigidbody = &other;
    c.relativeVelocity = {speed, 0};
    return c;
  }

  // The parts keep the addresses of these clips. The head uses smash and all four limbs share
  // fall, so a count of fall does not tell which limb sounded.
  audio::AudioClip smash{"smash", "smash.wav", 0.5};
  audio::AudioClip fall{"fall", "fall.wav", 0.5};
  // Set by the constructor to objects that belong to the scene; the fixture does not delete them.
  engine::GameObject* chest = nullptr;
  RockHead* head = nullptr;
  CharacterHead* characterHead = nullptr;
  RockStomach* stomach = nullptr;
};

}  // namespace ridertest
