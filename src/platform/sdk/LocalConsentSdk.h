#pragma once

#include <optional>
#include <string>

#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/SdkTimers.h"

namespace sdk {

/// How the desktop's consent SDK behaves (assets/config/ads.json "consent").
struct LocalConsentSettings {
  /// Whether the user's region needs consent at all.
  bool required = true;
  /// The answer the user gives on the consent form.
  bool granted = true;
  /// An error every update answers with; none: updates succeed.
  std::optional<std::string> updateError;
  /// Real seconds before each answer; above 30 the start-up gives up waiting.
  double latencySeconds = 0.5;
  /// Whether a privacy-options entry must be offered once consent is known.
  bool privacyOptionsRequired = true;
};

/// Consent on a desktop: the form is answered by the settings, and the
/// answer is kept in the save store ("LocalConsent_Status"), so a second
/// launch starts with the consent already given.
class LocalConsentSdk final : public ConsentSdk {
 public:
  static constexpr const char* kStatusKey = "LocalConsent_Status";

  LocalConsentSdk(engine::Engine& engine, LocalConsentSettings settings);

  void Update(const ConsentRequestParameters& parameters,
              std::function<void(ConsentError)> onComplete) override;
  bool CanRequestAds() const override;
  ConsentStatus Status() const override;
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
  void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onComplete) override;
  void ShowPrivacyOptionsForm(std::function<void(ConsentError)> onComplete) override;
  void Reset() override;

  /// Requests of each kind so far (tests).
  int updates() const { return updates_; }
  int formsShown() const { return formsShown_; }

 private:
  void Answer(std::function<void(ConsentError)> onComplete, ConsentError error);
  void Store(ConsentStatus status);

  LocalConsentSettings settings_;
  SdkTimers timers_;
  bool updated_ = false;
  int updates_ = 0;
  int formsShown_ = 0;
};

}  // namespace sdk
