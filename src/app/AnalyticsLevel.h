#pragma once

namespace app {

/// Gives analytics the level being played (`GamePlay.CzLevel` while the
/// level flow exists), which it reports with ad revenue. The level flow sits
/// above the services, so the app hands it over.
void ReportLevelToAnalytics();

}  // namespace app
