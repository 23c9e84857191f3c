/*
 * Ties the privacy button's click to the ads controller from Awake to OnDestroy, through a
 * `ButtonBase` on the same object.
 */
#include "ui/ButtonPrivacyOption.h"

#include "ads/GoogleMobileAdsController.h"
#include "platform/engine/GameObject.h"
#include "ui/ButtonBase.h"

void ButtonPrivacyOption::Awake() {
  _btn = gameObject().GetComponent<ButtonBase>();
  if (_btn) _btn->AddEvent(ui::Action(this, &ButtonPrivacyOption::OpenPrivacyOptions));
}

void ButtonPrivacyOption::OnDestroy() {
  if (_btn) _btn->RemoveEvent(ui::Action(this, &ButtonPrivacyOption::OpenPrivacyOptions));
}

// Does nothing while no controller instance exists.
void ButtonPrivacyOption::OpenPrivacyOptions() {
  using Orvanel::GoogleMobileAds::GoogleMobileAdsController;
  if (GoogleMobileAdsController::Instance)
    GoogleMobileAdsController::Instance->OpenPrivacyOptions();
}
