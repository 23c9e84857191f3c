/*
 * Ties the banner to this component: enabling shows it, disabling hides it.
 */
#include "ads/BannerAdsLoader.h"

#include "ads/AdsManager.h"

void BannerAdsLoader::OnEnable() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void BannerAdsLoader::OnDisable() {
  if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}
