#pragma once

#include <string>

#include "services/AnalyticsManager.h"

/// An ad view's analytics event; dropped while analytics is not up.
inline void LogAdsEvent(const std::string& name) {
  if (auto* analytics = services::AnalyticsManager::Instance.get()) analytics->LogEvent(name);
}
