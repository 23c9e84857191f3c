#pragma once

#include "level/base/Attached.h"

/// The jump button of the driving controls, which pipes and tunnels take
/// away while the rider is inside them. The controls implement it and attach
/// themselves while they exist.
class JumpButton : public Attached<JumpButton> {
 public:
  virtual ~JumpButton() = default;
  virtual void ActiveJump() = 0;
  virtual void DeActiveJump() = 0;
};
