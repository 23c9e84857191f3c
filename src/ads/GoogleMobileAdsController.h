#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/CallbackGuard.h"

namespace Orvanel::GoogleMobileAds {

class GoogleMobileAdsConsentController;

/// Starts the ads: stops game time, gathers consent, then starts the
/// mediation SDK and the direct network (and with it the fall-back ads).
/// Game time comes back at the first start attempt, or after 30 real seconds
/// when neither consent nor the network answers.
class GoogleMobileAdsController : public engine::ComponentOf<GoogleMobileAdsController> {
 public:
  static inline engine::InstanceSlot<GoogleMobileAdsController> Instance;
  /// Devices that get test ads and test consent settings (configuration).
  static std::vector<std::string> TestDeviceIds;
  /// None: the network's start was not begun (or failed); false: asked;
  /// true: the network is ready.
  static std::optional<bool> _isInitialized;
  static constexpr double kResumeAfterRealSeconds = 30.0;

  GoogleMobileAdsController(sdk::AdNetworkSdk& network,
                            GoogleMobileAdsConsentController* consentController)
      : _consentController(consentController), network_(&network) {}

  void InitializeGoogleMobileAds();
  void InitializeGoogleMobileAdsConsent();
  void OpenPrivacyOptions();
  void OpenAdInspector();
  void TestConsentForm();
  bool IsDidResumeGame() const { return _isDidResumeGame; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ResumeAfterTimeout();
  void OnNetworkInitialized(const std::optional<sdk::NetworkInitializationStatus>& status);
  void ResumeGame();

  bool _isDidResumeGame = false;
  GoogleMobileAdsConsentController* _consentController;
  sdk::AdNetworkSdk* network_;
  sdk::CallbackGuard guard_;
};

}  // namespace Orvanel::GoogleMobileAds
