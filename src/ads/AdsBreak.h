#pragma once

#include <string>

#include "platform/content/Registered.h"

namespace engine {
class GameObject;
}

/// Timed ad breaks: after the remote number of real seconds a panel counts
/// down 3, 2, 1 and a special interstitial is requested, whatever screen is up.
class AdsBreak : public content::Registered<AdsBreak> {
 public:
  static void Describe(content::TypeBuilder<AdsBreak>& t);
  static AdsBreak* Instance;

  /// Starts the timer unless ads are removed, breaks are off, the rating flag
  /// is unset, or a timer was started and not stopped since.
  void StartAutoShowAd();
  /// Stops the timer and forgets it.
  void StopAutoShowAd();
  bool IsTimerSet() const { return static_cast<bool>(_autoShowAdTimer); }
  /// The digit the count-down panel shows.
  const std::string& TimeText() const { return textTime; }

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* Panel = nullptr;

 private:
  engine::Routine AutoShowAd();

  std::string textTime;
  engine::RoutineHandle _autoShowAdTimer;
};
