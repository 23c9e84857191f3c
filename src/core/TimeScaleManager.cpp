#include "core/TimeScaleManager.h"

#include "platform/engine/Time.h"
#include "ui/PanelNoInternet.h"
#include "ui/PanelPause.h"
#include "ui/PanelRating.h"
#include "ui/PanelWinLose.h"

float TimeScaleManager::WantedTimeScale() {
  bool frozen =
      PanelWinLose::IsShow || PanelPause::IsShow || PanelRating::IsShow || PanelNoInternet::IsShow;
  return frozen ? 0.0f : 1.0f;
}

void TimeScaleManager::Update() {
  engine::Time::SetTimeScale(WantedTimeScale());
}
