/*
 * Hands analytics a callback that looks the level up afresh on each call and yields nothing while
 * GamePlay has no instance.
 */
#include "app/AnalyticsLevel.h"

#include "core/GamePlay.h"
#include "services/CurrentLevel.h"

namespace app {

void ReportLevelToAnalytics() {
  services::CurrentLevel::SetSource([]() -> std::optional<int> {
    if (!GamePlay::Instance) return std::nullopt;
    return GamePlay::Instance->CzLevel;
  });
}

}  // namespace app
