/*
 * Passes this screen's ad panels to the ad singletons on `Awake` and routes the close button's
 * click to `AdsManager`.
 */
#include "ui/AdsScreenPanels.h"

#include "ads/AdsBreak.h"
#include "ads/AdsManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

void AdsScreenPanels::Describe(content::TypeBuilder<AdsScreenPanels>& t) {
  t.Field("panelAdsBreak", &AdsScreenPanels::panelAdsBreak, content::Required)
      .Field("textTime", &AdsScreenPanels::textTime, content::Required)
      .Field("panelIntersFake", &AdsScreenPanels::panelIntersFake, content::Required)
      .Field("btnCloseMrecFake", &AdsScreenPanels::btnCloseMrecFake, content::Required);
}

void AdsScreenPanels::Awake() {
  // The handover happens once, here, so an ad object that does not exist yet gets no panels from
  // this component.
  if (AdsBreak* adsBreak = AdsBreak::Instance) {
    adsBreak->Panel = panelAdsBreak;
    adsBreak->textTime = textTime;
  }
  if (AdsManager* ads = AdsManager::Instance) {
    ads->_panelIntersFake = panelIntersFake;
    // The manager takes the button's whole object, not the `ButtonBase` component.
    ads->_btnCloseMrecFake = btnCloseMrecFake ? &btnCloseMrecFake->gameObject() : nullptr;
  }
  if (btnCloseMrecFake)
    btnCloseMrecFake->AddEvent(ui::Action(this, &AdsScreenPanels::CloseIntersFake));
}

void AdsScreenPanels::OnDestroy() {
  // An action built from the same object and method identifies the one added in `Awake`.
  if (btnCloseMrecFake)
    btnCloseMrecFake->RemoveEvent(ui::Action(this, &AdsScreenPanels::CloseIntersFake));
}

void AdsScreenPanels::CloseIntersFake() {
  if (AdsManager::Instance) AdsManager::Instance->CloseIntersFake_OnClick();
}
