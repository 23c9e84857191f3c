/*
 * Runs the consent flow over the consent SDK and caches whether a privacy options entry is
 * required. GatherConsent updates the consent information and loads a form only if ads still
 * cannot be requested. After each SDK answer the cached flag is recomputed before the caller's
 * callback runs. SDK callbacks that capture this object are wrapped by guard_.
 */
#include "ads/GoogleMobileAdsConsentController.h"

#include "ads/GoogleMobileAdsController.h"
#include "platform/engine/Log.h"

namespace Orvanel::GoogleMobileAds {

void GoogleMobileAdsConsentController::Awake() {
  Instance.Set(this);
}

void GoogleMobileAdsConsentController::Start() {
  SetPrivacyButtonStatus(false);
}

void GoogleMobileAdsConsentController::SetPrivacyButtonStatus(bool required) {
  // The flag is stored before the event is raised, so a listener that reads PrivacyButtonStatus
  // gets the new value. The event is raised even when the value did not change.
  privacyButtonStatus_ = required;
  OnChangePrivacyButtonStatus.Raise();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
  SetPrivacyButtonStatus(consent_->PrivacyOptionsRequirement() ==
                         sdk::PrivacyOptionsRequirementStatus::Required);
}

void GoogleMobileAdsConsentController::GatherConsent(OnComplete onComplete) {
  engine::Log::Debug("Gathering consent.");
  auto done = [onComplete](const sdk::ConsentError& e) {
    if (onComplete) onComplete(e);
  };
  sdk::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugGeography = sdk::DebugGeography::Disabled;
  parameters.testDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds;
  consent_->Update(parameters, guard_.Wrap([this, done](sdk::ConsentError error) {
    UpdatePrivacyButton();
    if (error) return done(error);
    // Consent that already permits ads completes here without a form.
    if (consent_->CanRequestAds()) return done(std::nullopt);
    consent_->LoadAndShowConsentFormIfRequired(
        guard_.Wrap([this, done](sdk::ConsentError formError) {
          UpdatePrivacyButton();
          done(formError);
        }));
  }));
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(OnComplete onComplete) {
  engine::Log::Debug("Showing privacy options form.");
  consent_->ShowPrivacyOptionsForm(guard_.Wrap([this, onComplete](sdk::ConsentError error) {
    UpdatePrivacyButton();
    if (onComplete) onComplete(error);
  }));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
  consent_->Reset();
  UpdatePrivacyButton();
}

}  // namespace Orvanel::GoogleMobileAds
