/*
 * Lets the direct banner and the mediation banner take turns in one slot. ShowBanner starts a loop
 * that loads the direct banner again and again; a successful load hides the mediation banner, and
 * a failed load or the auto-close timer brings it back. `_isBannerShowing` says that a banner is
 * wanted at all, and load results are ignored without it.
 */
#include "ads/AdmobBannerLoader.h"
#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"

// The direct-network banner slot of AdmobManager.

using services::EnumRemoteVarible;

namespace {
void MediationBanner(bool show) {
  if (!AdsManager::Instance) return;
  show ? AdsManager::Instance->ShowBanner() : AdsManager::Instance->HideBanner();
}
}  // namespace

void AdmobManager::ShowBanner() {
  _isBannerShowing = true;
  // Without this, a second call would leave two refresh loops running.
  StopAllCoroutines();
  StartCoroutine(RefreshBanner(), "RefreshBanner");
}

engine::Routine AdmobManager::RefreshBanner() {
  co_await engine::WaitUntil([this] { return _isInitialized; });
  while (_bannerCollapsible) {
    _bannerCollapsible->LoadBanner();
    // LoadBanner has just hidden the view, so a direct banner that holds the slot must be shown
    // again.
    if (_isCollapsibleShow) _bannerCollapsible->ShowBanner();
    co_await engine::WaitForSeconds(
        static_cast<double>(RemoteValues::Long(EnumRemoteVarible::time_refresh_banner)));
  }
}

void AdmobManager::OnBannerLoadSuccess() {
  if (!_isBannerShowing) return;
  _isCollapsibleShow = true;
  MediationBanner(false);
  _bannerCollapsible->ShowBanner();
  EnumRemoteVarible key = _bannerCollapsible->IsCollapsible()
                              ? EnumRemoteVarible::time_auto_close_collap_banner
                              : EnumRemoteVarible::time_auto_close_normal_banner;
  StartCoroutine(CloseBannerAfter(static_cast<double>(RemoteValues::Long(key))), "CloseBanner");
}

engine::Routine AdmobManager::CloseBannerAfter(double seconds) {
  // Real seconds: this timer keeps running at time scale 0, while the refresh wait does not.
  co_await engine::WaitForSecondsRealtime(seconds);
  _isCollapsibleShow = false;
  _bannerCollapsible->DestroyBanner();
  MediationBanner(true);
}

void AdmobManager::OnBannerLoadFail() {
  if (!_isBannerShowing) return;
  _isCollapsibleShow = false;
  _bannerCollapsible->HideBanner();
  MediationBanner(true);
}

void AdmobManager::HideBanner() {
  // Cleared first, so that a load finishing later cannot bring a banner back.
  _isBannerShowing = false;
  StopAllCoroutines();
  if (_bannerCollapsible) {
    _bannerCollapsible->HideBanner();
    if (_isCollapsibleShow) _bannerCollapsible->DestroyBanner();
  }
  MediationBanner(false);
}

void AdmobManager::ReloadBanner() {
  if (!_isBannerShowing) return;
  // Stops the loop by name, so a pending auto-close timer keeps running.
  StopCoroutine("RefreshBanner");
  StartCoroutine(RefreshBanner(), "RefreshBanner");
}
