#include "app/PanelAdsDemo.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "core/DataManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

namespace {
// The developer screen's own placement, so its requests are told apart in the log.
constexpr const char* kPlacement = "AdsDemo";
}  // namespace

void PanelAdsDemo::AddEvent() {
  PanelBase::AddEvent();
  btnInterstitial->AddEvent(ui::Action(this, &PanelAdsDemo::ShowInterstitial));
  btnRewarded->AddEvent(ui::Action(this, &PanelAdsDemo::ShowRewarded));
}

void PanelAdsDemo::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnInterstitial->RemoveEvent(ui::Action(this, &PanelAdsDemo::ShowInterstitial));
  btnRewarded->RemoveEvent(ui::Action(this, &PanelAdsDemo::ShowRewarded));
}

void PanelAdsDemo::ShowInterstitial() {
  if (!AdsManager::Instance) return SetStatus("No ads in this run");
  SetStatus("Interstitial requested");
  // Capping is skipped so every tap asks again.
  AdsManager::Instance->ShowInterstitial([this] { SetStatus("Interstitial done"); }, kPlacement,
                                         true, false);
}

void PanelAdsDemo::ShowRewarded() {
  if (!AdsManager::Instance) return SetStatus("No ads in this run");
  SetStatus("Rewarded ad requested");
  AdsManager::Instance->ShowRewarded(
      [this] {
        if (DataManager::Instance) DataManager::Instance->SaveData.UpdateCoin(reward);
        SetStatus(fmt::format("Reward granted: +{} coins", reward));
      },
      kPlacement);
}

void PanelAdsDemo::SetStatus(std::string text) {
  if (txtStatus) txtStatus->text = std::move(text);
}

void PanelAdsDemo::Describe(content::TypeBuilder<PanelAdsDemo>& t) {
  t.Field("btnInterstitial", &PanelAdsDemo::btnInterstitial, content::Required)
      .Field("btnRewarded", &PanelAdsDemo::btnRewarded, content::Required)
      .Field("txtStatus", &PanelAdsDemo::txtStatus, content::Required)
      .Field("reward", &PanelAdsDemo::reward);
}
