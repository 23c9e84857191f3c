#include "ads/AddAds.h"

#include "ads/AdmobManager.h"
#include "ads/AdsBreak.h"
#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAdNetworkSdk.h"

namespace ads {
namespace {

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
  ads->_btnCloseMrecFake = ads->_panelIntersFake->CreateChild("BtnCloseMrecFake");
  root->AddComponent<AdmobManager>(network, config.admobRewardedAdUnitId);
  root->AddComponent<AdsBreak>()->Panel = HiddenChild(*root, "AdsBreakPanel");

  // Until consent gathering exists the ad SDKs start at once.
  ads->Init();
  network.Initialize([](std::optional<sdk::NetworkInitializationStatus> status) {
    if (status && AdmobManager::Instance) AdmobManager::Instance->Init();
  });
  return *ads;
}

}  // namespace ads
