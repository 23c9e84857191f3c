/*
 * Assembles the ad components on one root object that is kept across scene loads, and returns the
 * mediation manager. Both local SDKs receive the same settings before a component gets a reference
 * to them. The panels are made here as inactive children, and the components are wired together
 * through plain pointers, so they rely on sharing the root's lifetime.
 */
#include "ads/AddAds.h"

#include "ads/AdmobAOAManager.h"
#include "ads/AdmobBannerLoader.h"
#include "ads/AdmobManager.h"
#include "ads/AdsBreak.h"
#include "ads/AdsManager.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/GoogleMobileAdsController.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAdNetworkSdk.h"

namespace ads {
namespace {

using Orvanel::GoogleMobileAds::GoogleMobileAdsConsentController;
using Orvanel::GoogleMobileAds::GoogleMobileAdsController;

engine::GameObject* HiddenChild(engine::GameObject& parent, const char* name) {
  engine::GameObject* child = parent.CreateChild(name);
  child->SetActive(false);
  return child;
}

}  // namespace

AdsManager& AddAds(engine::Engine& engine, const AdsConfig& config) {
  auto& mediation = engine.System<sdk::LocalAdMediationSdk>();
  mediation.Configure(config.localSdk);
  auto& network = engine.System<sdk::LocalAdNetworkSdk>();
  network.Configure(config.localSdk);

  engine::GameObject* root = engine.CreateObject("Ads");
  engine.DontDestroyOnLoad(root);
  auto* ads = root->AddComponent<AdsManager>(mediation, config);
  ads->_panelIntersFake = HiddenChild(*root, "PanelIntersFake");
  // Only the panel was deactivated; the button under it is left as created.
  ads->_btnCloseMrecFake = ads->_panelIntersFake->CreateChild("BtnCloseMrecFake");
  auto* admob = root->AddComponent<AdmobManager>(network, config.admobRewardedAdUnitId);
  // AdmobManager installs its banner callbacks in Init only if this pointer is set, and its
  // refresh loop ends at once when it is null.
  admob->_bannerCollapsible =
      root->AddComponent<AdmobBannerLoader>(network, config.isCollapsibleBanner);
  root->AddComponent<AdmobAOAManager>(network);
  root->AddComponent<AdsBreak>()->Panel = HiddenChild(*root, "AdsBreakPanel");
  // The ad SDKs start once consent has been gathered (or was given before).
  GoogleMobileAdsController::TestDeviceIds = config.testDeviceIds;
  // Created before the controller, which takes the consent component as an argument.
  auto* consent = root->AddComponent<GoogleMobileAdsConsentController>(
      std::make_shared<sdk::LocalConsentSdk>(engine, config.consent));
  root->AddComponent<GoogleMobileAdsController>(network, consent);
  return *ads;
}

}  // namespace ads
