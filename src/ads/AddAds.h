#pragma once

#include "ads/AdsConfig.h"

namespace engine {
class Engine;
}

class AdsManager;

namespace ads {

/// Builds the long-lived "Ads" object (`AdsManager`, `AdmobManager`,
/// `AdsBreak`, the fake interstitial's panel and the ad-break panel) on the
/// engine's local ad SDKs configured from `config`, and starts both SDKs.
/// Call once, after the services are added.
AdsManager& AddAds(engine::Engine& engine, const AdsConfig& config);

}  // namespace ads
