#pragma once

#include "platform/engine/InstanceSlot.h"

/// What the game flow asks of whoever places the rider (the rider's
/// `CharacterManager`); the flow sits below the rider and cannot name it.
class CharacterSpawner {
 public:
  /// The one that places riders now, or null.
  static inline engine::InstanceSlot<CharacterSpawner> Current;

  /// Removes the current rider now and places a new one shortly.
  virtual void SpawnCharacter() = 0;
  virtual void DestroyCzCharacter() = 0;

 protected:
  ~CharacterSpawner() = default;
};
