#pragma once

/// A body part through which a hazard can kill the rider (head, legs, stomach).
class CharaterDie {
 public:
  virtual ~CharaterDie() = default;
  virtual void Die() = 0;
};
