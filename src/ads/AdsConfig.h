#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/LocalAdSettings.h"
#include "platform/sdk/LocalConsentSdk.h"

namespace ads {

/// The ad settings of assets/config/ads.json: the built-in ad units, the
/// settings of `AdsManager` made in the editor, and how the local ad SDKs
/// behave. The app may change any of them (command line) before `AddAds`.
/// What the local consent SDK answers when it is set to fail.
inline constexpr const char* kConsentUpdateError = "Consent information could not be updated.";

struct AdsConfig {
  /// Mediation ad units.
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  /// The direct network's rewarded ad unit (`AdmobManager.RewardedAdUnitId`).
  std::string admobRewardedAdUnitId;
  /// The direct network's banner loads collapsible banners.
  bool isCollapsibleBanner = true;

  /// `AdsManager::TypeAds` flags to set up once the SDK is initialised.
  int typeAds = 0;
  float timeDelayShowBtnCloseIntersFake = 5.0f;
  bool isShowMRECWhenIntersFailed = false;
  bool isShowBannerOnLoad = false;
  bool isUseAdmobIntersBackFill = false;
  bool isUseAdmobRewardBackFill = false;
  bool isUseInterWhenRewardFailed = false;

  /// Both local SDKs behave alike; `headless` is set by the app.
  sdk::LocalAdSettings localSdk;
  /// How the local consent SDK answers.
  sdk::LocalConsentSettings consent;
  /// Devices that get test ads and test consent settings.
  std::vector<std::string> testDeviceIds;

  /// Reads `path`; nothing, with one line per problem in `errors`, when the
  /// file is missing, malformed, or has an unknown or mistyped value.
  static std::optional<AdsConfig> Load(const std::string& path, std::vector<std::string>& errors);
  /// assets/config/ads.json of the source tree.
  static std::string DefaultPath();
};

}  // namespace ads
