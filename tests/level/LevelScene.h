#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsScene.h"
#include "rider/Wheel.h"

namespace leveltest {

/// A physics scene with the helpers the level objects' tests share.
struct LevelScene : physicstest::PhysicsScene {
  /// A static trigger box.
  engine::GameObject* Trigger(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* o = Box(name, at, size);
    o->GetComponent<physics::Collider2D>()->SetIsTrigger(true);
    return o;
  }
  /// A dynamic box that falls from `at`.
  engine::GameObject* Falling(const std::string& name, engine::Vec2 at) {
    physics::Rigidbody2D* rb = nullptr;
    return Box(name, at, {1, 1}, &rb);
  }
  /// A falling ball that the level objects take for the rider's wheel.
  engine::GameObject* FallingWheel(engine::Vec2 at) {
    engine::GameObject* o = w.engine.CreateObject("Wheel");
    o->transform().SetPosition(at);
    o->AddComponent<physics::Rigidbody2D>();
    o->AddComponent<physics::CircleCollider2D>()->SetRadius(0.5f);
    o->AddComponent<Wheel>();
    return o;
  }
  /// A disabled animator whose one state `state` moves its object up by 5 in 1 s.
  anim::Animator* Animated(engine::GameObject& o, const std::string& state) {
    auto* a = o.AddComponent<anim::Animator>();
    a->SetEnabled(false);
    anim::AnimationClip clip;
    anim::AnimationClip::Read(nlohmann::json::parse(R"({"name": ")" + state + R"(", "curves": [
        {"property": "y", "keys": [[0, 0], [1, 5]]}]})"),
                              clip);
    a->clips.push_back(clip);
    return a;
  }
  /// Runs `seconds` of frames at 50 per second (one physics step each).
  void Run(double seconds) { Step(static_cast<int>(seconds * 50.0 + 0.5)); }
};

}  // namespace leveltest
