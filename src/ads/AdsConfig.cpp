#include "ads/AdsConfig.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "core/SourceDir.h"
#include "platform/content/SettingsObject.h"
#include "platform/engine/JsonText.h"

namespace ads {
namespace {

using content::SettingsObject;
using nlohmann::json;
constexpr SettingsObject::Need kNeeded = SettingsObject::Needed;

void ReadUnits(SettingsObject& root, AdsConfig& c) {
  SettingsObject mediation(root, "mediation", kNeeded);
  mediation.Text("interstitialAdUnitId", c.interstitialAdUnitId, kNeeded);
  mediation.Text("rewardedAdUnitId", c.rewardedAdUnitId, kNeeded);
  mediation.Text("bannerAdUnitId", c.bannerAdUnitId, kNeeded);
  SettingsObject network(root, "network", kNeeded);
  network.Text("rewardedAdUnitId", c.admobRewardedAdUnitId, kNeeded);
  network.Flag("isCollapsibleBanner", c.isCollapsibleBanner, kNeeded);
}

void ReadManager(SettingsObject& root, AdsConfig& c) {
  using T = AdsManager::TypeAds;
  const std::map<std::string, int> formats{{"Banner", T::Banner},
                                           {"Inters", T::Inters},
                                           {"Rewarded", T::Rewarded},
                                           {"Mrec", T::Mrec},
                                           {"AOA", T::AOA}};
  SettingsObject m(root, "adsManager", kNeeded);
  m.NameBits("typeAds", formats, c.typeAds, kNeeded);
  m.Number("timeDelayShowBtnCloseIntersFake", c.timeDelayShowBtnCloseIntersFake, 0, 600, kNeeded);
  m.Flag("isShowMRECWhenIntersFailed", c.isShowMRECWhenIntersFailed, kNeeded);
  m.Flag("isShowBannerOnLoad", c.isShowBannerOnLoad, kNeeded);
  m.Flag("isUseAdmobIntersBackFill", c.isUseAdmobIntersBackFill, kNeeded);
  m.Flag("isUseAdmobRewardBackFill", c.isUseAdmobRewardBackFill, kNeeded);
  m.Flag("isUseInterWhenRewardFailed", c.isUseInterWhenRewardFailed, kNeeded);
}

void ReadLocalSdk(SettingsObject& root, sdk::LocalAdSettings& s) {
  SettingsObject l(root, "localSdk", kNeeded);
  l.Number("initLatencySeconds", s.initLatencySeconds, 0, 600, kNeeded);
  l.Number("loadLatencySeconds", s.loadLatencySeconds, 0, 600, kNeeded);
  l.Number("fillRate", s.fillRate, 0, 1, kNeeded);
  l.Number("loadErrorRate", s.loadErrorRate, 0, 1, kNeeded);
  l.Number("displayFailRate", s.displayFailRate, 0, 1, kNeeded);
  l.Number("rewardedPlaySeconds", s.rewardedPlaySeconds, 0, 600, kNeeded);
  l.Number("headlessCloseSeconds", s.headlessCloseSeconds, 0, 600, kNeeded);
  l.Number("seed", s.seed, 0, 4294967295.0, kNeeded);
  l.Number("revenuePerImpression", s.revenuePerImpression, 0, 1000, kNeeded);
  l.Text("networkName", s.networkName, kNeeded);
  l.Number("screenDensity", s.screenDensity, 0.5, 8, kNeeded);
}

void ReadConsent(SettingsObject& root, AdsConfig& c) {
  SettingsObject consent(root, "consent", kNeeded);
  consent.Flag("required", c.consent.required, kNeeded);
  consent.Flag("granted", c.consent.granted, kNeeded);
  bool fails = false;
  consent.Flag("fails", fails, kNeeded);
  if (fails) c.consent.updateError = kConsentUpdateError;
  consent.Number("latencySeconds", c.consent.latencySeconds, 0, 600, kNeeded);
  consent.Flag("privacyOptionsRequired", c.consent.privacyOptionsRequired, kNeeded);
  consent.Texts("testDeviceIds", c.testDeviceIds, kNeeded);
}

}  // namespace

std::string AdsConfig::DefaultPath() {
  return SourceDir() + "/assets/config/ads.json";
}

std::optional<AdsConfig> AdsConfig::Load(const std::string& path,
                                         std::vector<std::string>& errors) {
  size_t before = errors.size();
  std::string problem;
  std::optional<json> read = engine::ReadJsonFileText(path, problem);
  if (!read) {
    errors.push_back("ads.json: " + path + " " + problem);
    return std::nullopt;
  }
  AdsConfig c;
  {
    SettingsObject root("ads.json", *read, errors);
    ReadUnits(root, c);
    ReadManager(root, c);
    ReadLocalSdk(root, c.localSdk);
    ReadConsent(root, c);
  }
  if (errors.size() != before) return std::nullopt;
  return c;
}

}  // namespace ads
