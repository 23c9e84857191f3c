/*
 * Drives the ad start-up: game time is frozen, consent is gathered, then the mediation side and
 * the direct network are initialized. Start may reach InitializeGoogleMobileAds twice, once
 * directly and once after consent, so the static _isInitialized decides which call does the work.
 * Game time resumes on the first of those calls or when a real-time timer runs out.
 */
#include "ads/GoogleMobileAdsController.h"

#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SdkRegistry.h"

namespace Orvanel::GoogleMobileAds {

std::vector<std::string> GoogleMobileAdsController::TestDeviceIds;
std::optional<bool> GoogleMobileAdsController::_isInitialized;

void GoogleMobileAdsController::Awake() {
  Instance.Set(this);
}

void GoogleMobileAdsController::OnDestroy() {
  // An object that is not the current Instance leaves the shared start state alone, so destroying
  // a duplicate does not make a finished start look undone.
  if (Instance != this) return;
  _isInitialized.reset();
}

void GoogleMobileAdsController::Start() {
  engine::Time::SetTimeScale(0.0f);
  StartCoroutine(ResumeAfterTimeout(), "ResumeAfterTimeout");
  network_->SetiOSAppPauseOnBackground(true);
  network_->SetRaiseAdEventsOnMainThread(true);
  network_->SetRequestConfiguration({TestDeviceIds});
  // When consent already permits ads, the network starts without waiting. Gathering still follows,
  // so the consent information is updated in this case too.
  if (_consentController && _consentController->CanRequestAds()) InitializeGoogleMobileAds();
  InitializeGoogleMobileAdsConsent();
}

engine::Routine GoogleMobileAdsController::ResumeAfterTimeout() {
  // The wait has to use real time: with the time scale at 0, a scaled wait would not advance.
  co_await engine::WaitForSecondsRealtime(kResumeAfterRealSeconds);
  // Once ResumeGame has run, the timer must not touch the time scale; a game resumed at second 5
  // and paused at second 29 stays paused.
  if (!_isDidResumeGame) engine::Time::SetTimeScale(1.0f);
}

void GoogleMobileAdsController::ResumeGame() {
  if (_isDidResumeGame) return;
  _isDidResumeGame = true;
  engine::Time::SetTimeScale(1.0f);
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
  ResumeGame();
  // This tests whether a value is present, not whether it is true. A start still in progress holds
  // false and also returns here, which stops the call after consent from initializing the network
  // twice.
  if (_isInitialized) return;
  if (AdsManager::Instance) AdsManager::Instance->Init();
  _isInitialized = false;
  engine::Log::Debug("Initializing the ad network.");
  network_->Initialize(guard_.Wrap([this](std::optional<sdk::NetworkInitializationStatus> status) {
    OnNetworkInitialized(status);
  }));
}

void GoogleMobileAdsController::OnNetworkInitialized(
    const std::optional<sdk::NetworkInitializationStatus>& status) {
  if (!status) {
    engine::Log::Error("The ad network failed to initialize.");
    // Going back to the empty state lets a later call try again; leaving false would block it as
    // if a start were still running.
    _isInitialized.reset();
    return;
  }
  for (const auto& [adapter, state] : status->Adapters)
    engine::Log::Debugf("Adapter {} is {}", adapter,
                        sdk::NetworkInitializationStatus::StateName(state));
  engine::Log::Debug("The ad network initialized.");
  _isInitialized = true;
  if (AdmobManager::Instance) AdmobManager::Instance->Init();
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
  engine::Log::Debug("Gathering the user's consent.");
  if (!_consentController) return InitializeGoogleMobileAds();
  _consentController->GatherConsent(guard_.Wrap([this](const std::optional<std::string>& error) {
    if (error) {
      engine::Log::Error("Failed to gather consent with error: " + *error);
    } else {
      engine::Log::Debug(sdk::ConsentStatusName(_consentController->Status()));
    }
    // Both outcomes lead here, so a consent error does not leave the game frozen until the timer
    // ends.
    InitializeGoogleMobileAds();
  }));
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
  if (!_consentController) return;
  _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
    if (error) {
      engine::Log::Error("Failed to show consent privacy form with error: " + *error);
    } else {
      engine::Log::Debug("Privacy form opened successfully.");
    }
  });
}

void GoogleMobileAdsController::OpenAdInspector() {
  engine::Log::Debug("Opening ad Inspector.");
  network_->OpenAdInspector([](std::optional<sdk::NetworkAdError> error) {
    if (error) {
      engine::Log::Debug("Ad Inspector failed to open with error: " + error->ToString());
    } else {
      engine::Log::Debug("Ad Inspector opened successfully.");
    }
  });
}

// Talks to the SDK directly because GatherConsent fixes the debug geography to Disabled. The
// callback captures nothing, so it needs no guard.
void GoogleMobileAdsController::TestConsentForm() {
  if (!_consentController) return;
  sdk::ConsentSdk& consent = _consentController->sdk();
  consent.Reset();
  sdk::ConsentRequestParameters parameters;
  parameters.debugGeography = sdk::DebugGeography::EEA;
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  if (sdk::DeviceIdentity* device = registry ? registry->device() : nullptr)
    parameters.testDeviceHashedIds = {device->UniqueIdentifier()};
  consent.Update(parameters, [](sdk::ConsentError error) {
    if (error) engine::Log::Error("Consent form error: " + *error);
  });
}

}  // namespace Orvanel::GoogleMobileAds
