/*
 * Defines the screen states and a component that holds one of them, starting at the main menu and
 * reachable through a shared slot.
 */
#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"

enum class StatePos {
  MainMenu = 0,
  Gameplay = 1,
  GamePause = 2,
  GameWin = 3,
  GameLose = 4,
  Shop = 5,
  Setting = 6,
  ListLevel = 7,
};

/// Holds the screen state; nothing reads it.
class GameManager : public content::Registered<GameManager> {
 public:
  static inline engine::InstanceSlot<GameManager> Instance;

  StatePos statePos = StatePos::MainMenu;

  void Awake() override;
};
