#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

namespace physics {
class Rigidbody2D;
}

/// A shuttle platform that runs by itself between two stops from the start
/// of the level, at a steady speed, turning at each stop.
class ElevetorFixed : public content::Registered<ElevetorFixed> {
 public:
  static void Describe(content::TypeBuilder<ElevetorFixed>& t);

  engine::Transform* startPos = nullptr;
  engine::Transform* endPos = nullptr;
  /// The platform, moved kinematically.
  physics::Rigidbody2D* rb = nullptr;
  /// Units per second of game time.
  float speed = 20.0f;
  /// False while heading for the end stop, true while heading back.
  bool isMoveEnd = false;
  engine::Vec2 start;
  engine::Vec2 end;

  void Start() override;
  void FixedUpdate() override;
};
