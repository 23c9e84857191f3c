/*
 * Writes a native ad's texts into a panel's labels and registers the panel's objects with the ad.
 * ObjectOf picks the object to register for each text.
 */
#include "ads/NativeAdLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/sdk/NetworkNativeAd.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ads {
namespace {

// A given click object wins even when the label itself is missing; without one the label's own
// object is used, and null means there is nothing to register.
engine::GameObject* ObjectOf(engine::Component* c, engine::GameObject* click) {
  if (click) return click;
  return c ? &c->gameObject() : nullptr;
}

}  // namespace

void NativeAdLayout::Fill(sdk::NetworkNativeAd& ad) const {
  if (headline) headline->text = ad.GetHeadlineText();
  if (callToAction) callToAction->text = ad.GetCallToActionText();
  if (advertiser) advertiser->text = ad.GetAdvertiserText();
  // The images get no content here, they are only registered with the ad.
  if (icon) ad.RegisterIconImageGameObject(icon->gameObject());
  if (adChoices) ad.RegisterAdChoicesLogoGameObject(adChoices->gameObject());
  if (auto* o = ObjectOf(headline, headlineClick)) ad.RegisterHeadlineTextGameObject(*o);
  if (auto* o = ObjectOf(callToAction, callToActionClick)) ad.RegisterCallToActionGameObject(*o);
  if (auto* o = ObjectOf(advertiser, advertiserClick)) ad.RegisterAdvertiserTextGameObject(*o);
}

}  // namespace ads
