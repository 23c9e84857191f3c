#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"

/// A pipe that drags the rider through: inside it the rider's own gravity
/// handling stops and its body falls at gravity scale `g`; the jump button
/// is taken away meanwhile and always given back on leaving.
class Pipeline : public content::Registered<Pipeline> {
 public:
  static void Describe(content::TypeBuilder<Pipeline>& t);

  bool IsDeactiveJump = true;
  float g = 30.0f;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerStay2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The jump marker inside, empty when none (or when it is gone).
  engine::ObjectRef inside_;
};
