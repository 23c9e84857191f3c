/*
 * Loads the ad config from its JSON file, then lays the command line's values over it. A file that
 * fails to load ends the work before any override. Options that set a local SDK number go through
 * a table pairing each name with a member pointer, and an absent option leaves the file's value
 * alone.
 */
#include "app/AdsOptions.h"

namespace app {
namespace {

// The local SDKs' settings the command line overrides (their ranges are the
// command line's own).
struct Override {
  const char* option;
  double sdk::LocalAdSettings::*field;
};

constexpr Override kOverrides[] = {
    {"ads-latency", &sdk::LocalAdSettings::loadLatencySeconds},
    {"ads-fill", &sdk::LocalAdSettings::fillRate},
    {"ads-load-error", &sdk::LocalAdSettings::loadErrorRate},
    {"ads-display-fail", &sdk::LocalAdSettings::displayFailRate},
    {"ads-reward-after", &sdk::LocalAdSettings::rewardedPlaySeconds},
    {"ads-close-after", &sdk::LocalAdSettings::headlessCloseSeconds},
};

void ConsentOverrides(const AppOptions& options, sdk::LocalConsentSettings& c) {
  // A present option whose value is anything but "yes" turns the flag off.
  if (auto v = options.Get("consent-required")) c.required = *v == "yes";
  if (auto v = options.Get("consent-granted")) c.granted = *v == "yes";
  if (options.Has("consent-fails")) c.updateError = ads::kConsentUpdateError;
  if (auto v = options.GetNumber("consent-latency")) c.latencySeconds = *v;
}

}  // namespace

std::optional<ads::AdsConfig> AdsConfigFor(const AppContext& context,
                                           std::vector<std::string>& errors) {
  std::string path = context.options.GetOr("ads-config", context.assetsDir + "/config/ads.json");
  std::optional<ads::AdsConfig> config = ads::AdsConfig::Load(path, errors);
  if (!config) return std::nullopt;
  sdk::LocalAdSettings& s = config->localSdk;
  // With `--ads-fill 0.5` only `s.fillRate` changes, to 0.5.
  for (const Override& o : kOverrides)
    if (auto v = context.options.GetNumber(o.option)) s.*o.field = *v;
  // The cast drops a fraction, so 7.9 seeds with 7.
  if (auto seed = context.options.GetNumber("ads-seed")) s.seed = static_cast<uint32_t>(*seed);
  // Set unconditionally, so the run's mode wins over whatever the config held.
  s.headless = context.headless;
  ConsentOverrides(context.options, config->consent);
  return config;
}

}  // namespace app
