/*
 * Polls four screen flags on each update and overwrites the time scale with 0 or 1, so a scale set
 * elsewhere lasts only until the next update.
 */
#include "core/TimeScaleManager.h"

#include "platform/engine/Time.h"
#include "uistate/PanelNoInternetState.h"
#include "uistate/PanelPauseState.h"
#include "uistate/PanelRatingState.h"
#include "uistate/PanelWinLoseState.h"

float TimeScaleManager::WantedTimeScale() {
  bool frozen =
      PanelWinLoseState::IsShow || PanelPauseState::IsShow || PanelRatingState::IsShow || PanelNoInternetState::IsShow;
  return frozen ? 0.0f : 1.0f;
}

void TimeScaleManager::Update() {
  engine::Time::SetTimeScale(WantedTimeScale());
}
