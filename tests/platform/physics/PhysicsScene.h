/*
 * Gives physics tests a small scene and a record of contact callbacks. A test builds objects on
 * the scene's engine, attaches the log to those it watches, steps the engine and compares the
 * recorded strings with what it expects. Trigger hooks leave only a string, while collision enter
 * and stay also keep the collision itself for checks on its contacts.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physicstest {

/// Writes every contact hook it receives as "Hook:other" and keeps the
/// collisions it entered and stayed in.
class ContactLog : public engine::ComponentOf<ContactLog> {
 public:
  std::vector<std::string> events;
  std::vector<physics::Collision2D> enters;
  std::vector<physics::Collision2D> stays;

  void OnCollisionEnter2D(const physics::Collision2D& c) override {
    Note("CollisionEnter", c.gameObject().name());
    enters.push_back(c);
  }
  void OnCollisionStay2D(const physics::Collision2D& c) override {
    Note("CollisionStay", c.gameObject().name());
    stays.push_back(c);
  }
  void OnCollisionExit2D(const physics::Collision2D& c) override {
    Note("CollisionExit", c.gameObject().name());
  }
  void OnTriggerEnter2D(physics::Collider2D& c) override { Note("TriggerEnter", c.name()); }
  void OnTriggerStay2D(physics::Collider2D& c) override { Note("TriggerStay", c.name()); }
  void OnTriggerExit2D(physics::Collider2D& c) override { Note("TriggerExit", c.name()); }

 private:
  // The parentheses turn `":" + other` into a std::string first; adding `hook` to ":" directly
  // would add two pointers, which does not compile.
  void Note(const char* hook, const std::string& other) { events.push_back(hook + (":" + other)); }
};

/// An engine stepped one physics step per frame, with helpers to build bodies.
struct PhysicsScene {
  enginetest::VirtualEngine w;

  void Step(int steps = 1) {
    // Each frame is 0.02 seconds, so Step(30) moves the scene on by 0.6 seconds.
    for (int i = 0; i < steps; ++i) w.Frame(0.02);
  }
  engine::GameObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                          physics::Rigidbody2D** rb = nullptr) {
    engine::GameObject* o = w.engine.CreateObject(name);
    o->transform().SetPosition(at);
    // Only a caller that passes `rb` gets a body; otherwise the object carries a collider alone.
    if (rb) *rb = o->AddComponent<physics::Rigidbody2D>();
    o->AddComponent<physics::BoxCollider2D>()->SetSize(size);
    return o;
  }
  physics::PhysicsWorld& world() { return w.engine.System<physics::PhysicsWorld>(); }
};

}  // namespace physicstest
