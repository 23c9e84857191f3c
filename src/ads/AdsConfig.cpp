/*
 * Reads the ad settings from a JSON file into an `AdsConfig`, one helper per section of the file.
 * `Load` parses the text, runs the helpers over a shared root reader and gathers their complaints
 * in one report. The caller gets either a complete config or nothing, with the reasons appended to
 * `errors`.
 */
#include "ads/AdsConfig.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "core/SourceDir.h"
#include "platform/content/LoadReport.h"
#include "platform/content/RecordReader.h"
#include "platform/engine/JsonText.h"

namespace ads {
namespace {

using content::RecordReader;
using nlohmann::json;
constexpr RecordReader::Need kNeeded = RecordReader::Needed;

// Both sections have a `rewardedAdUnitId`; the one under `network` goes to
// `admobRewardedAdUnitId`, so the direct network's unit stays apart from the mediation's.
void ReadUnits(RecordReader& root, AdsConfig& c) {
  RecordReader mediation(root, "mediation", kNeeded);
  mediation.Text("interstitialAdUnitId", c.interstitialAdUnitId, kNeeded);
  mediation.Text("rewardedAdUnitId", c.rewardedAdUnitId, kNeeded);
  mediation.Text("bannerAdUnitId", c.bannerAdUnitId, kNeeded);
  RecordReader network(root, "network", kNeeded);
  network.Text("rewardedAdUnitId", c.admobRewardedAdUnitId, kNeeded);
  network.Bool("isCollapsibleBanner", c.isCollapsibleBanner, kNeeded);
}

void ReadManager(RecordReader& root, AdsConfig& c) {
  using T = AdsManager::TypeAds;
  // The keys are the spellings the file may use in `typeAds`. A new `TypeAds` value needs an entry
  // here before a config can name it.
  const std::map<std::string, int> formats{{"Banner", T::Banner},
                                           {"Inters", T::Inters},
                                           {"Rewarded", T::Rewarded},
                                           {"Mrec", T::Mrec},
                                           {"AOA", T::AOA}};
  RecordReader m(root, "adsManager", kNeeded);
  m.NameBits("typeAds", formats, c.typeAds, kNeeded);
  m.Number("timeDelayShowBtnCloseIntersFake", c.timeDelayShowBtnCloseIntersFake, 0, 600, kNeeded);
  m.Bool("isShowMRECWhenIntersFailed", c.isShowMRECWhenIntersFailed, kNeeded);
  m.Bool("isShowBannerOnLoad", c.isShowBannerOnLoad, kNeeded);
  m.Bool("isUseAdmobIntersBackFill", c.isUseAdmobIntersBackFill, kNeeded);
  m.Bool("isUseAdmobRewardBackFill", c.isUseAdmobRewardBackFill, kNeeded);
  m.Bool("isUseInterWhenRewardFailed", c.isUseInterWhenRewardFailed, kNeeded);
}

void ReadLocalSdk(RecordReader& root, sdk::LocalAdSettings& s) {
  RecordReader l(root, "localSdk", kNeeded);
  l.Number("initLatencySeconds", s.initLatencySeconds, 0, 600, kNeeded);
  l.Number("loadLatencySeconds", s.loadLatencySeconds, 0, 600, kNeeded);
  // The three rates are fractions, not percentages: a quarter is written 0.25, and 25 is out of
  // range.
  l.Number("fillRate", s.fillRate, 0, 1, kNeeded);
  l.Number("loadErrorRate", s.loadErrorRate, 0, 1, kNeeded);
  l.Number("displayFailRate", s.displayFailRate, 0, 1, kNeeded);
  l.Number("rewardedPlaySeconds", s.rewardedPlaySeconds, 0, 600, kNeeded);
  l.Number("headlessCloseSeconds", s.headlessCloseSeconds, 0, 600, kNeeded);
  // The upper bound is 2^32 - 1, the largest unsigned 32-bit value.
  l.Int("seed", s.seed, 0, 4294967295LL, kNeeded);
  l.Number("revenuePerImpression", s.revenuePerImpression, 0, 1000, kNeeded);
  l.Text("networkName", s.networkName, kNeeded);
  l.Number("screenDensity", s.screenDensity, 0.5, 8, kNeeded);
}

void ReadConsent(RecordReader& root, AdsConfig& c) {
  RecordReader consent(root, "consent", kNeeded);
  consent.Bool("required", c.consent.required, kNeeded);
  consent.Bool("granted", c.consent.granted, kNeeded);
  // The file holds only a yes or no, which is turned into the fixed error text here. With `fails`
  // false, `updateError` keeps its default.
  bool fails = false;
  consent.Bool("fails", fails, kNeeded);
  if (fails) c.consent.updateError = kConsentUpdateError;
  consent.Number("latencySeconds", c.consent.latencySeconds, 0, 600, kNeeded);
  consent.Bool("privacyOptionsRequired", c.consent.privacyOptionsRequired, kNeeded);
  consent.Texts("testDeviceIds", c.testDeviceIds, kNeeded);
}

}  // namespace

std::string AdsConfig::DefaultPath() {
  return SourceDir() + "/assets/config/ads.json";
}

std::optional<AdsConfig> AdsConfig::Load(const std::string& path,
                                         std::vector<std::string>& errors) {
  // `errors` may already hold messages from other loads, so success is judged by growth. With 2
  // entries on entry, 2 at the end returns the config and 3 returns nothing.
  size_t before = errors.size();
  std::string problem;
  std::optional<json> read = engine::ReadJsonFileText(path, problem);
  // An unreadable file ends here with a single message, since there are no sections to check.
  if (!read) {
    errors.push_back("ads.json: " + path + " " + problem);
    return std::nullopt;
  }
  AdsConfig c;
  content::LoadReport report("ads.json");
  {
    // The enclosing braces end the root reader's life before the report is copied, so nothing it
    // reports, even while being destroyed, comes too late.
    RecordReader root(*read, "", report);
    // The helpers return no status and all four are called in turn, so one load can list the
    // problems of several sections together.
    ReadUnits(root, c);
    ReadManager(root, c);
    ReadLocalSdk(root, c.localSdk);
    ReadConsent(root, c);
  }
  errors.insert(errors.end(), report.errors().begin(), report.errors().end());
  // A config with any reported problem is dropped whole; callers never see one that is partly
  // filled.
  if (errors.size() != before) return std::nullopt;
  return c;
}

}  // namespace ads
