#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AddAds.h"
#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "core/SourceDir.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAdNetworkSdk.h"
#include "platform/sdk/TestAdSurface.h"
#include "services/ServicesFixture.h"
#include "ui/PanelRating.h"

namespace adstest {

/// The ads on scripted local SDKs and the virtual clock, with the services'
/// recording analytics and attribution. Remote values are set through their
/// cache before `Start`; tokens are named after their getters.
class AdsFixture : public servicestest::ServicesFixture {
 protected:
  AdsFixture() {
    std::vector<std::string> errors;
    config = *ads::AdsConfig::Load(ads::AdsConfig::DefaultPath(), errors);
    config.localSdk.loadLatencySeconds = 1.0;
    config.localSdk.fillRate = 1.0;
    config.localSdk.loadErrorRate = 0.0;
    config.localSdk.displayFailRate = 0.0;
    config.localSdk.headless = true;
    config.localSdk.headlessCloseSeconds = 3.0;
    config.localSdk.rewardedPlaySeconds = 5.0;
    config.isUseAdmobIntersBackFill = false;
    config.isUseAdmobRewardBackFill = false;
    config.isUseInterWhenRewardFailed = false;
    config.isShowMRECWhenIntersFailed = false;
    // Consent was given in an earlier run: the SDKs start on the first frame.
    config.consent.latencySeconds = 0.0;
    store::SaveStore::Current().SetInt(sdk::LocalConsentSdk::kStatusKey,
                                       static_cast<int32_t>(sdk::ConsentStatus::Obtained));
    PanelRating::SetIsCallShowRate(true);
    SetRemote("inter_ad_on_off", true);
    SetRemote("inter_ads_separate_capping_time_on_off", false);
    SetRemote("inter_ad_special_on_off", false);
    SetRemoteLong("inter_ad_capping_time", 30);
    SetRemoteLong("inter_ad_special_capping_time", 60);
  }

  static void SetRemote(const std::string& name, bool value) {
    store::SaveStore::Current().SetBool("RemoteVariable_" + name, value);
  }
  static void SetRemoteLong(const std::string& name, int64_t value) {
    store::SaveStore::Current().SetLong("RemoteVariable_" + name, value);
  }

  /// Builds the services object and the ads, and runs until both SDKs started.
  void Start() {
    services_ = vm.engine.CreateObject("Services");
    services_->AddComponent<services::AnalyticsManager>();
    std::string error;
    services_->AddComponent<services::AdjustManager>()->SetTokens(Tokens(), &error);
    std::vector<std::string> errors;
    services_->AddComponent<services::RemoteConfigControl>(services::RemoteVariableInfoSO::Load(
        SourceDir() + "/assets/config/remote-defaults.json", errors));
    ads = &ads::AddAds(vm.engine, config);
    vm.Run(0.5);
  }

  static std::map<std::string, std::string> Tokens() {
    return {{"adjAdInterDisplayed3", "AD_INTER_DISPLAYED_3"},
            {"adjAdInterDisplayed5", "AD_INTER_DISPLAYED_5"},
            {"adjAdInterDisplayed6", "AD_INTER_DISPLAYED_6"},
            {"adjAdInterDisplayed8", "AD_INTER_DISPLAYED_8"},
            {"adjAdInterDisplayed9", "AD_INTER_DISPLAYED_9"},
            {"adjIntersAvailable", "INTER_AVAILABLE"},
            {"adjIntersCallShow", "INTER_CALL_SHOW"},
            {"adjIntersDisplayed", "INTER_DISPLAYED"},
            {"adjIntersLoadFail", "INTER_LOAD_FAIL"},
            {"adjIntersPassedCappingTime", "INTER_PASSED_CAPPING_TIME"},
            {"adjRewardsAvailable", "REWARD_AVAILABLE"},
            {"adjRewardsCallShow", "REWARD_CALL_SHOW"},
            {"adjRewardsDisplayed", "REWARD_DISPLAYED"},
            {"adjRewardsLoadFail", "REWARD_LOAD_FAIL"},
            {"adjRewardsCompleted", "REWARD_COMPLETED"}};
  }

  sdk::LocalAdMediationSdk& Mediation() { return vm.engine.System<sdk::LocalAdMediationSdk>(); }
  sdk::LocalAdNetworkSdk& Network() { return vm.engine.System<sdk::LocalAdNetworkSdk>(); }
  sdk::TestAdSurface& Surface() { return vm.engine.System<sdk::TestAdSurface>(); }

  /// Analytics event names sent so far, then forgotten.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    analytics->events.clear();
    return names;
  }
  std::vector<std::string> TakeTokens() { return std::exchange(attribution->tokens, {}); }
  void Forget() {
    TakeEvents();
    TakeTokens();
  }
  /// Moves the clock to exactly `t` real seconds and runs one frame there.
  void FrameAt(double t) {
    vm.clock.Set(t);
    vm.engine.Tick();
  }
  /// Presses the test ad's close button on a frame at exactly `t`.
  void CloseAt(double t) {
    sdk::AdRect c = sdk::TestAdSurface::CloseButtonRect();
    vm.engine.input().PushPointer({0, engine::PointerEvent::Phase::Up, {c.x + 2, c.y + 2}});
    FrameAt(t);
  }

  ads::AdsConfig config;
  AdsManager* ads = nullptr;
  engine::GameObject* services_ = nullptr;
};

}  // namespace adstest
