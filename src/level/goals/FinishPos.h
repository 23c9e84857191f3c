#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class MapBase;

/// The finish line: the first time the vehicle's drive crosses it the level
/// is won, unless the rider is already dead; either way it is spent.
class FinishPos : public content::Registered<FinishPos> {
 public:
  static void Describe(content::TypeBuilder<FinishPos>& t);
  /// Raised when a finish starts the win sequence (the headless runner
  /// reports the win from it).
  static inline engine::Event<> ActionWin;

  /// The map this finish belongs to (the enclosing map when not set).
  MapBase* map = nullptr;
  bool isEnded = false;

  void Awake() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  static engine::Routine SetWin(MapBase* map);
};
