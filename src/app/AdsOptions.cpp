/*
 * Builds the ad configuration of one run by loading a JSON file and laying command-line options
 * over it. Plain numeric options go through a table that ties each one to its range and the
 * setting it writes; the seed and the consent options are handled apart. Option problems are
 * collected so that one run reports them together, and a single one voids the configuration.
 */
#include "app/AdsOptions.h"

#include <fmt/format.h>

#include <cmath>

namespace app {
namespace {

// The pointer to member lets one loop write whichever setting a row names; both bounds are
// inclusive.
struct Override {
  const char* option;
  double min;
  double max;
  double sdk::LocalAdSettings::*field;
};

constexpr Override kOverrides[] = {
    {"ads-latency", 0, 600, &sdk::LocalAdSettings::loadLatencySeconds},
    {"ads-fill", 0, 1, &sdk::LocalAdSettings::fillRate},
    {"ads-load-error", 0, 1, &sdk::LocalAdSettings::loadErrorRate},
    {"ads-display-fail", 0, 1, &sdk::LocalAdSettings::displayFailRate},
    {"ads-reward-after", 0, 600, &sdk::LocalAdSettings::rewardedPlaySeconds},
    {"ads-close-after", 0, 600, &sdk::LocalAdSettings::headlessCloseSeconds},
};

/// The option's number when given and within [min, max]; an error otherwise.
std::optional<double> Number(const AppOptions& options, const char* name, double min, double max,
                             std::vector<std::string>& errors) {
  if (!options.Has(name)) return std::nullopt;
  std::string error;
  std::optional<double> v = options.GetNumber(name, &error);
  // A NaN fails these comparisons and is refused like a number out of range.
  if (v && *v >= min && *v <= max) return v;
  errors.push_back(fmt::format("--{}: must be a number from {} to {}", name, min, max));
  return std::nullopt;
}

/// A yes/no option when given; an error when it is neither.
std::optional<bool> YesNo(const AppOptions& options, const char* name,
                          std::vector<std::string>& errors) {
  std::optional<std::string> v = options.Get(name);
  // A bare option is present with an empty value, so it passes this test and ends in the error
  // below.
  if (!options.Has(name)) return std::nullopt;
  if (v == "yes") return true;
  if (v == "no") return false;
  errors.push_back(fmt::format("--{}: must be yes or no", name));
  return std::nullopt;
}

void ConsentOverrides(const AppOptions& options, sdk::LocalConsentSettings& c,
                      std::vector<std::string>& errors) {
  if (auto v = YesNo(options, "consent-required", errors)) c.required = *v;
  if (auto v = YesNo(options, "consent-granted", errors)) c.granted = *v;
  // Presence alone counts here; a value given with the option is not looked at.
  if (options.Has("consent-fails")) c.updateError = ads::kConsentUpdateError;
  if (auto v = Number(options, "consent-latency", 0, 600, errors)) c.latencySeconds = *v;
}

}  // namespace

std::optional<ads::AdsConfig> AdsConfigFor(const AppContext& context,
                                           std::vector<std::string>& errors) {
  std::string path = context.options.GetOr("ads-config", context.assetsDir + "/config/ads.json");
  std::optional<ads::AdsConfig> config = ads::AdsConfig::Load(path, errors);
  if (!config) return std::nullopt;
  // The caller's list may already hold entries, so failure is judged by growth from this point and
  // not by the list being non-empty.
  size_t before = errors.size();
  sdk::LocalAdSettings& s = config->localSdk;
  for (const Override& o : kOverrides)
    if (auto v = Number(context.options, o.option, o.min, o.max, errors)) s.*o.field = *v;
  // The upper bound is the largest uint32_t, which a double holds exactly, so the cast below
  // cannot overflow. A seed of 7.5 differs from its floor, 7, and is refused.
  if (auto seed = Number(context.options, "ads-seed", 0, 4294967295.0, errors)) {
    if (std::floor(*seed) == *seed)
      s.seed = static_cast<uint32_t>(*seed);
    else
      errors.push_back("--ads-seed: must be a whole number");
  }
  s.headless = context.headless;
  ConsentOverrides(context.options, config->consent, errors);
  if (errors.size() != before) return std::nullopt;
  return config;
}

}  // namespace app
