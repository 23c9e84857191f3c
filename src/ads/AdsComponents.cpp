/*
 * Binds each ad component type listed here to a text key spelled like its class. Screens and
 * templates refer to the key, so renaming a class is harmless while its string stays the same, but
 * changing the string breaks content that uses it.
 */
#include "ads/AdsComponents.h"

#include "ads/BannerAdsController.h"
#include "ads/BannerAdsLoader.h"
#include "ads/NativeAdsBannerView.h"
#include "ads/NativeAdsUI.h"
#include "ads/NativeBannerController.h"
#include "ads/NativeOverlayAdView.h"
#include "ads/NativeOverlayCollapController.h"
#include "ads/OnOffNative.h"
#include "ads/ShowCollapBanner.h"
#include "platform/content/ComponentRegistry.h"

void RegisterAdsComponents(content::ComponentRegistry& r) {
  r.Add<BannerAdsController>("BannerAdsController");
  r.Add<BannerAdsLoader>("BannerAdsLoader");
  r.Add<NativeAdsBannerView>("NativeAdsBannerView");
  r.Add<NativeAdsUI>("NativeAdsUI");
  r.Add<NativeBannerController>("NativeBannerController");
  r.Add<NativeOverlayAdView>("NativeOverlayAdView");
  r.Add<NativeOverlayCollapController>("NativeOverlayCollapController");
  r.Add<OnOffNative>("OnOffNative");
  r.Add<ShowCollapBanner>("ShowCollapBanner");
}
