/*
 * Turns the ad settings file into an AdsConfig or a full list of what is wrong with it. Load
 * parses the file and hands the root to one reader per group of settings, and each reader wraps
 * its JSON objects in a Section. The typed reads of a Section write straight into the config and
 * record problems instead of stopping, so one run reports as many as it can find. If a problem was
 * added, Load returns nothing, and a partly filled config never reaches the caller.
 */
#include "ads/AdsConfig.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "core/SourceDir.h"
#include "platform/engine/JsonText.h"

namespace ads {
namespace {

using nlohmann::json;

/// Reads the members of one object, collecting every problem with its path.
class Section {
 public:
  // Keeps a reference to `errors` and a pointer into `root`, so both must outlive the Section.
  Section(const json& root, std::string name, std::vector<std::string>& errors)
      : name_(std::move(name)), errors_(errors) {
    auto it = root.find(name_);
    if (it == root.end() || !it->is_object())
      Fail("", "must be an object");
    else
      object_ = &*it;
  }
  // Runs when the reader returns, after all its reads, so `known_` then holds every key that was
  // asked for. A misspelt key thus gives two problems: the right name is missing and the written
  // one is unknown.
  ~Section() {
    if (!object_) return;
    for (auto& [key, value] : object_->items())
      if (!known_.count(key)) Fail(key, "unknown setting");
  }

  // On a problem `out` keeps its old value, which does no harm because Load then discards the
  // config.
  void Text(const char* key, std::string& out) {
    if (const json* v = Find(key)) {
      if (v->is_string() && !v->get<std::string>().empty())
        out = v->get<std::string>();
      else
        Fail(key, "must be a non-empty text");
    }
  }
  void Flag(const char* key, bool& out) {
    if (const json* v = Find(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail(key, "must be true or false");
    }
  }
  template <class T>
  void Number(const char* key, T& out, double min, double max) {
    if (const json* v = Find(key)) {
      // Both bounds are allowed values. The test is made on the value as a double before it is
      // converted to T, so the bounds passed in must themselves fit T. A fillRate of 1.5 gives
      // "ads.json: localSdk.fillRate: must be a number from 0 to 1".
      if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max)
        out = v->get<T>();
      else
        Fail(key, "must be a number from " + Format(min) + " to " + Format(max));
    }
  }
  void Texts(const char* key, std::vector<std::string>& out) {
    const json* v = Find(key);
    if (!v) return;
    // The file's list replaces what was there instead of adding to it. An empty list is accepted
    // and leaves `out` empty.
    out.clear();
    if (!v->is_array()) return Fail(key, "must be a list of texts");
    for (const json& item : *v) {
      if (!item.is_string() || item.get<std::string>().empty())
        return Fail(key, "must be a list of non-empty texts");
      out.push_back(item.get<std::string>());
    }
  }
  void Flags(const char* key, const std::map<std::string, int>& names, int& out) {
    const json* v = Find(key);
    if (!v) return;
    out = 0;
    if (!v->is_array()) return Fail(key, "must be a list of names");
    for (const json& item : *v) {
      auto it = item.is_string() ? names.find(item.get<std::string>()) : names.end();
      if (it == names.end()) return Fail(key, "unknown format " + item.dump());
      // Combines the named formats into one bit set: ["Banner", "Mrec"] gives T::Banner | T::Mrec.
      // Naming a format twice changes nothing, and an empty list gives 0.
      out |= it->second;
    }
  }

 private:
  const json* Find(const char* key) {
    // Marked before the lookup, so that the destructor does not report a key that a reader knows.
    known_[key] = true;
    // The constructor has already reported the absent section, so its settings are not each
    // reported as missing too.
    if (!object_) return nullptr;
    auto it = object_->find(key);
    if (it != object_->end()) return &*it;
    // Every setting that is read must be present in the file; there is no silent fall-back to a
    // default.
    Fail(key, "missing");
    return nullptr;
  }
  void Fail(const std::string& key, const std::string& problem) {
    // An empty key means the section itself, as in "ads.json: network: must be an object".
    errors_.push_back("ads.json: " + name_ + (key.empty() ? "" : "." + key) + ": " + problem);
  }
  static std::string Format(double v) {
    // std::to_string writes six decimals, which are trimmed here. 0.5 goes from "0.500000" to
    // "0.5". 600 goes from "600.000000" to "600." and then loses the point; its own zeros survive
    // because the trimming stops at the point.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }

  std::string name_;
  std::vector<std::string>& errors_;
  const json* object_ = nullptr;
  std::map<std::string, bool> known_;
};

void ReadUnits(const json& root, AdsConfig& c, std::vector<std::string>& errors) {
  Section mediation(root, "mediation", errors);
  mediation.Text("interstitialAdUnitId", c.interstitialAdUnitId);
  mediation.Text("rewardedAdUnitId", c.rewardedAdUnitId);
  mediation.Text("bannerAdUnitId", c.bannerAdUnitId);
  Section network(root, "network", errors);
  // The mediation section has a setting of the same name. This one goes to a field of its own,
  // which AddAds passes to AdmobManager.
  network.Text("rewardedAdUnitId", c.admobRewardedAdUnitId);
  network.Flag("isCollapsibleBanner", c.isCollapsibleBanner);
}

void ReadManager(const json& root, AdsConfig& c, std::vector<std::string>& errors) {
  using T = AdsManager::TypeAds;
  // The exact spellings that typeAds accepts, upper and lower case included. A new format needs an
  // entry here before the file can name it.
  const std::map<std::string, int> formats{{"Banner", T::Banner},
                                           {"Inters", T::Inters},
                                           {"Rewarded", T::Rewarded},
                                           {"Mrec", T::Mrec},
                                           {"AOA", T::AOA}};
  Section m(root, "adsManager", errors);
  m.Flags("typeAds", formats, c.typeAds);
  m.Number("timeDelayShowBtnCloseIntersFake", c.timeDelayShowBtnCloseIntersFake, 0, 600);
  m.Flag("isShowMRECWhenIntersFailed", c.isShowMRECWhenIntersFailed);
  m.Flag("isShowBannerOnLoad", c.isShowBannerOnLoad);
  m.Flag("isUseAdmobIntersBackFill", c.isUseAdmobIntersBackFill);
  m.Flag("isUseAdmobRewardBackFill", c.isUseAdmobRewardBackFill);
  m.Flag("isUseInterWhenRewardFailed", c.isUseInterWhenRewardFailed);
}

void ReadLocalSdk(const json& root, sdk::LocalAdSettings& s, std::vector<std::string>& errors) {
  Section l(root, "localSdk", errors);
  l.Number("initLatencySeconds", s.initLatencySeconds, 0, 600);
  l.Number("loadLatencySeconds", s.loadLatencySeconds, 0, 600);
  l.Number("fillRate", s.fillRate, 0, 1);
  l.Number("loadErrorRate", s.loadErrorRate, 0, 1);
  l.Number("displayFailRate", s.displayFailRate, 0, 1);
  l.Number("rewardedPlaySeconds", s.rewardedPlaySeconds, 0, 600);
  l.Number("headlessCloseSeconds", s.headlessCloseSeconds, 0, 600);
  // The upper bound is 2^32 - 1, the largest unsigned 32-bit value, which a double holds exactly.
  l.Number("seed", s.seed, 0, 4294967295.0);
  l.Number("revenuePerImpression", s.revenuePerImpression, 0, 1000);
  l.Text("networkName", s.networkName);
  l.Number("screenDensity", s.screenDensity, 0.5, 8);
}

void ReadConsent(const json& root, AdsConfig& c, std::vector<std::string>& errors) {
  Section consent(root, "consent", errors);
  consent.Flag("required", c.consent.required);
  consent.Flag("granted", c.consent.granted);
  // The file has a plain switch where the config holds an error, so the flag is read into a local
  // and updateError is set only when it is true.
  bool fails = false;
  consent.Flag("fails", fails);
  if (fails) c.consent.updateError = kConsentUpdateError;
  consent.Number("latencySeconds", c.consent.latencySeconds, 0, 600);
  consent.Flag("privacyOptionsRequired", c.consent.privacyOptionsRequired);
  consent.Texts("testDeviceIds", c.testDeviceIds);
}

}  // namespace

std::string AdsConfig::DefaultPath() {
  return SourceDir() + "/assets/config/ads.json";
}

std::optional<AdsConfig> AdsConfig::Load(const std::string& path,
                                         std::vector<std::string>& errors) {
  // The caller's list may already hold problems from elsewhere, so success is judged by whether
  // this call added more.
  size_t before = errors.size();
  std::string problem;
  std::optional<json> read = engine::ReadJsonFileText(path, problem);
  // Without a JSON object at the root no section can be checked, so this is the one problem that
  // ends the reading early.
  if (!read || !read->is_object()) {
    errors.push_back("ads.json: " + path + " " + (read ? "is not a JSON object" : problem));
    return std::nullopt;
  }
  const json& root = *read;
  AdsConfig c;
  ReadUnits(root, c, errors);
  ReadManager(root, c, errors);
  ReadLocalSdk(root, c.localSdk, errors);
  ReadConsent(root, c, errors);
  // A new section needs its name in this condition as well as a reader above, or a file that
  // contains it is rejected.
  for (auto& [key, value] : root.items())
    if (key != "mediation" && key != "network" && key != "adsManager" && key != "localSdk" &&
        key != "consent")
      errors.push_back("ads.json: " + key + ": unknown section");
  if (errors.size() != before) return std::nullopt;
  return c;
}

}  // namespace ads
