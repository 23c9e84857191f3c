#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "app/AppContext.h"

namespace app {

/// The ad configuration of this run: `--ads-config FILE`, else the assets'
/// config/ads.json, with the local SDKs' behaviour overridden by
/// `--ads-latency S`, `--ads-fill R`, `--ads-load-error R`,
/// `--ads-display-fail R`, `--ads-reward-after S`, `--ads-close-after S` and
/// `--ads-seed N`, and the consent SDK's by `--consent-required yes|no`,
/// `--consent-granted yes|no`, `--consent-fails` and `--consent-latency S`;
/// headless runs close their test ads by themselves. The options' values are
/// the command line's, checked when it was read. Nothing, with one line per
/// problem in `errors`, when the file is bad.
std::optional<ads::AdsConfig> AdsConfigFor(const AppContext& context,
                                           std::vector<std::string>& errors);

}  // namespace app
