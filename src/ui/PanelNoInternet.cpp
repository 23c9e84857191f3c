/*
 * Watches the network each frame and raises a notice when it is unreachable, taking it down once
 * it is back. An ad view that was up is hidden for the notice and restored afterwards, and the
 * button opens the device's Wi-Fi settings.
 */
#include "ui/PanelNoInternet.h"

#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

#include <exception>

#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/DeviceServices.h"
#include "services/EnumRemoteVarible.h"
#include "services/RemoteConfigControl.h"
#include "ui/ButtonBase.h"
#include "ui/ScreenServices.h"

namespace {
bool OfflinePlayNotice() {
  auto* remote = services::RemoteConfigControl::Instance.get();
  return remote && remote->GetValue(services::EnumRemoteVarible::offline_play_on_off).AsBool();
}
}  // namespace

void PanelNoInternet::Update() {
  sdk::NetworkReachability net = device_->os().Reachability();
  if (!_isShow) {
    // The remote switch matters only for opening: turning it off does not close a notice already
    // up. Without remote config none opens.
    if (net == sdk::NetworkReachability::NotReachable && OfflinePlayNotice()) OnShow();
  } else if (net != sdk::NetworkReachability::NotReachable) {
    OnHide();
  }
}

void PanelNoInternet::OnShow() {
  IsShow = true;
  _content->SetActive(true);
  _isShow = true;
  AdsManager* ads = AdsManager::Instance;
  // Remembered so that `OnHide` brings back only an ad view this notice took down.
  _isShowMREC = ads && ads->IsMrecShow();
  if (_isShowMREC) ads->HideMRec();
  screens::PlayOnce(clip);
}

void PanelNoInternet::OnHide() {
  IsShow = false;
  _isShow = false;
  _content->SetActive(false);
  AdsManager* ads = AdsManager::Instance;
  if (!ads) return;
  ads->TryToReInit();
  if (_isShowMREC) ads->ShowMRec();
}

void PanelNoInternet::OpenWifiSettings() {
  try {
    device_->os().OpenWifiSettings();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PanelNoInternet: ") + e.what());
  }
}

void PanelNoInternet::Awake() {
  // Asked every frame; the engine's systems outlive its objects.
  device_ = &sdk::DeviceServices::Of(engine::Engine::Current());
  _btnOk->AddEvent(ui::Action(this, &PanelNoInternet::OpenWifiSettings));
}

void PanelNoInternet::OnDestroy() {
  _btnOk->RemoveEvent(ui::Action(this, &PanelNoInternet::OpenWifiSettings));
  // Destroyed while up, the panel gets no `OnHide`, so `IsShow` is cleared here.
  if (_isShow) IsShow = false;
}

void PanelNoInternet::Describe(content::TypeBuilder<PanelNoInternet>& t) {
  t.Field("_content", &PanelNoInternet::_content, content::Required)
      .Field("_btnOk", &PanelNoInternet::_btnOk, content::Required)
      .Field("clip", &PanelNoInternet::clip);
}
