#pragma once

#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

/// Timed ad breaks: after the remote number of real seconds a panel counts
/// down 3, 2, 1 and a special interstitial is requested, whatever screen is up.
class AdsBreak : public content::Registered<AdsBreak> {
 public:
  static void Describe(content::TypeBuilder<AdsBreak>& t);
  static inline engine::InstanceSlot<AdsBreak> Instance;

  /// Starts the timer unless ads are removed, breaks are off, the rating flag
  /// is unset, or a timer was started and not stopped since.
  void StartAutoShowAd();
  /// Stops the timer and forgets it.
  void StopAutoShowAd();
  bool IsTimerSet() const { return static_cast<bool>(_autoShowAdTimer); }
  /// The digit the count-down panel shows.
  const std::string& TimeText() const { return _digit; }

  void Awake() override;

  /// The count-down panel and its digit's label; the screens hand theirs over.
  engine::ObjectRef Panel;
  engine::Ref<ui::Text> textTime;

 private:
  engine::Routine AutoShowAd();
  void ShowDigit(const char* digit);

  std::string _digit;
  engine::RoutineHandle _autoShowAdTimer;
};
