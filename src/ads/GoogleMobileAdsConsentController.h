#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/CallbackGuard.h"
#include "platform/sdk/ConsentSdk.h"

namespace Orvanel::GoogleMobileAds {

/// Gathers the user's consent through the consent SDK and tells whether a
/// privacy-options entry must be offered.
class GoogleMobileAdsConsentController
    : public engine::ComponentOf<GoogleMobileAdsConsentController> {
 public:
  using OnComplete = std::function<void(const std::optional<std::string>& error)>;
  static inline engine::InstanceSlot<GoogleMobileAdsConsentController> Instance;
  static inline engine::Event<> OnChangePrivacyButtonStatus;

  explicit GoogleMobileAdsConsentController(std::shared_ptr<sdk::ConsentSdk> consent)
      : consent_(std::move(consent)) {}

  bool CanRequestAds() const { return consent_->CanRequestAds(); }
  bool PrivacyButtonStatus() const { return privacyButtonStatus_; }
  sdk::ConsentStatus Status() const { return consent_->Status(); }

  void GatherConsent(OnComplete onComplete);
  void ShowPrivacyOptionsForm(OnComplete onComplete);
  void ResetConsentInformation();
  void UpdatePrivacyButton();
  /// The consent SDK itself, for the test tools of the start-up.
  sdk::ConsentSdk& sdk() const { return *consent_; }

  void Awake() override;
  void Start() override;

 private:
  void SetPrivacyButtonStatus(bool required);

  std::shared_ptr<sdk::ConsentSdk> consent_;
  bool privacyButtonStatus_ = false;
  sdk::CallbackGuard guard_;
};

}  // namespace Orvanel::GoogleMobileAds
