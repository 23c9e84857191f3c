/*
 * Plays out the consent flow from fixed settings, with the save store holding the status and this
 * object holding whether an update has succeeded. An update decides the stored status, the form
 * step turns Required into Obtained if the settings grant it, and CanRequestAds reads the result.
 * Both steps write the status at once and deliver their callback later through Answer, so the new
 * status can be read before the callback runs.
 */
#include "platform/sdk/LocalConsentSdk.h"

#include "platform/store/SaveStore.h"

namespace sdk {

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
    case ConsentStatus::Unknown:
      break;
  }
  return "Unknown";
}

LocalConsentSdk::LocalConsentSdk(engine::Engine& engine, LocalConsentSettings settings)
    : settings_(std::move(settings)), timers_(engine) {}

ConsentStatus LocalConsentSdk::Status() const {
  int32_t stored = store::SaveStore::Current().GetInt(kStatusKey, 0);
  // A saved number outside the enum's range reads as Unknown, so the cast below gets a value
  // between 0 and Obtained.
  if (stored < 0 || stored > static_cast<int32_t>(ConsentStatus::Obtained))
    return ConsentStatus::Unknown;
  return static_cast<ConsentStatus>(stored);
}

void LocalConsentSdk::Store(ConsentStatus status) {
  store::SaveStore::Current().SetInt(kStatusKey, static_cast<int32_t>(status));
}

bool LocalConsentSdk::CanRequestAds() const {
  ConsentStatus s = Status();
  return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus LocalConsentSdk::PrivacyOptionsRequirement() const {
  // The stored status may come from an earlier launch, but this needs a successful Update on this
  // object since construction or the last Reset.
  if (!updated_) return PrivacyOptionsRequirementStatus::Unknown;
  return settings_.required && settings_.privacyOptionsRequired
             ? PrivacyOptionsRequirementStatus::Required
             : PrivacyOptionsRequirementStatus::NotRequired;
}

void LocalConsentSdk::Answer(std::function<void(ConsentError)> onComplete, ConsentError error) {
  timers_.After(settings_.latencySeconds, [onComplete = std::move(onComplete), error] {
    if (onComplete) onComplete(error);
  });
}

void LocalConsentSdk::Update(const ConsentRequestParameters&,
                             std::function<void(ConsentError)> onComplete) {
  ++updates_;
  // A failing update leaves both the stored status and `updated_` as they were, so consent from an
  // earlier launch still counts.
  if (settings_.updateError) return Answer(std::move(onComplete), settings_.updateError);
  updated_ = true;
  if (!settings_.required) {
    // This replaces even an Obtained status, while the branch below keeps one so the user isn't
    // asked again.
    Store(ConsentStatus::NotRequired);
  } else if (Status() != ConsentStatus::Obtained) {
    Store(ConsentStatus::Required);
  }
  Answer(std::move(onComplete), std::nullopt);
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(
    std::function<void(ConsentError)> onComplete) {
  if (Status() == ConsentStatus::Required) {
    ++formsShown_;
    // A refusal keeps the status required: the form comes back next time.
    if (settings_.granted) Store(ConsentStatus::Obtained);
  }
  Answer(std::move(onComplete), std::nullopt);
}

void LocalConsentSdk::ShowPrivacyOptionsForm(std::function<void(ConsentError)> onComplete) {
  if (PrivacyOptionsRequirement() != PrivacyOptionsRequirementStatus::Required)
    return Answer(std::move(onComplete), std::string("privacy options are not required"));
  ++formsShown_;
  Answer(std::move(onComplete), std::nullopt);
}

void LocalConsentSdk::Reset() {
  // The request counters are kept; just the status and the update flag start over.
  store::SaveStore::Current().DeleteKey(kStatusKey);
  updated_ = false;
}

}  // namespace sdk
