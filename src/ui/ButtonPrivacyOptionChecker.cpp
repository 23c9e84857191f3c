/*
 * Switches the privacy-options button on or off to match the consent controller's status, once on
 * waking and again at each change it announces while this component is enabled.
 */
#include "ui/ButtonPrivacyOptionChecker.h"

#include "ads/GoogleMobileAdsConsentController.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "ui/ButtonPrivacyOption.h"

using Orvanel::GoogleMobileAds::GoogleMobileAdsConsentController;

void ButtonPrivacyOptionChecker::Describe(content::TypeBuilder<ButtonPrivacyOptionChecker>& t) {
  t.Field("_buttonPrivacyOption", &ButtonPrivacyOptionChecker::_buttonPrivacyOption,
          content::Required)
      .Field("_onButtonStatusOn", &ButtonPrivacyOptionChecker::_onButtonStatusOn)
      .Field("_onButtonStatusOff", &ButtonPrivacyOptionChecker::_onButtonStatusOff);
}

void ButtonPrivacyOptionChecker::Awake() {
  Check();
}

void ButtonPrivacyOptionChecker::OnEnable() {
  // Subscribed under `this`, the key OnDisable uses to unsubscribe, so the captured pointer isn't
  // called while the component is disabled.
  GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Subscribe(this,
                                                                          [this] { Check(); });
}

void ButtonPrivacyOptionChecker::OnDisable() {
  GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Unsubscribe(this);
}

// No controller counts as off. The event list runs at every check, even when the status is the
// same as before, so its actions must bear repeating.
void ButtonPrivacyOptionChecker::Check() {
  auto* consent = GoogleMobileAdsConsentController::Instance.get();
  bool on = consent && consent->PrivacyButtonStatus();
  if (_buttonPrivacyOption) _buttonPrivacyOption->gameObject().SetActive(on);
  (on ? _onButtonStatusOn : _onButtonStatusOff).Invoke();
}
