#pragma once

#include <cstdint>

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"

/// The run's state and the level loop's entry points: start, replay, next
/// level, bonus level, leave.
class GamePlay : public content::Registered<GamePlay> {
 public:
  static inline engine::InstanceSlot<GamePlay> Instance;
  /// Raised as a level starts, with its 1-based number (analytics listens).
  static inline engine::Event<int> LevelStarted;

  bool IsPlaying = false;
  /// The run on screen replays the last one: nothing of it reaches the save,
  /// the coins or the level events.
  bool IsWatching = false;
  /// Position of the current level in the list of normal maps.
  int32_t CzLevel = 0;
  /// The level as players count it, from one.
  int LevelNumber() const { return CzLevel + 1; }
  int32_t LevelStreak = 0;
  /// Coins picked up on the current bonus map.
  int32_t CoinBouns = 0;

  /// The first-play tutorial is pending (stored).
  bool IsTutorial() const;
  void IsTutorial(bool value);
  /// The shop tutorial is pending (stored).
  bool IsTutShop() const;
  void IsTutShop(bool value);

  /// Logs the level start and marks the run as playing.
  void PlayNow();
  /// The same map again with a new rider.
  void RePlayLevel();
  /// The same map again with a new rider, to watch the last run: the run
  /// plays, but no level starts.
  void WatchLevel();
  /// Back from watching: the run stops.
  void EndWatch();
  /// The next normal map with a new rider.
  void NextLevel();
  /// The next bonus map with a new rider.
  void SpawnLevelBouns();
  void ResetLevelStreak() { LevelStreak = 0; }
  void SetState(bool isPlaying) { IsPlaying = isPlaying; }
  /// Removes the rider and the map (leaving a run).
  void DestroyMapAndChacrater();
  void PlayTutorial() {}

  void Awake() override;
};
