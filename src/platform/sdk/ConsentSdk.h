#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, EEA, NotEEA };

/// The status's member name ("Obtained", ...), as the game logs it.
const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

/// A form's or an update's outcome: an error text, or nothing on success.
using ConsentError = std::optional<std::string>;

/// The consent SDK: what the user allowed, and the forms that ask them.
/// Answers arrive on the main thread.
class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;
  virtual void Update(const ConsentRequestParameters& parameters,
                      std::function<void(ConsentError)> onComplete) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
  virtual void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onComplete) = 0;
  virtual void ShowPrivacyOptionsForm(std::function<void(ConsentError)> onComplete) = 0;
  /// Forgets the stored consent.
  virtual void Reset() = 0;
};

}  // namespace sdk
