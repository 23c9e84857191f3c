#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/net/HttpRequests.h"

namespace Brightfold {

/// The install tracking reports: the first open of the app (with the install
/// referrer) and, once, the attribution identifier, each a GET of
/// `endpoint`/appopen to the maker's tracking service. Every query value is
/// URL-escaped, so no identifier can add or end a field.
class BFTracking {
 public:
  /// Player-preferences keys of the reports' progress.
  static constexpr const char* KEY_FIRST_OPEN = "Brightfold_FirstOpen";
  static constexpr const char* KEY_TRACKED_MMP = "Brightfold_TrackedMMP";
  static constexpr const char* KEY_TRACKED_ATT = "Brightfold_TrackedATT";

  struct Settings {
    /// Scheme and host (and optional port) of the tracking service; empty: no
    /// reports are sent. Plain http is refused unless the host is loopback.
    std::string endpoint;
    std::string bundleId;
    /// "android" for the phone build this desktop build stands for.
    std::string platform = "android";
    /// Certificate authorities to trust instead of the system's.
    std::string caFile;
    long connectTimeoutMs = 5000;
    long timeoutMs = 15000;
  };
  using ReferrerFields = std::vector<std::pair<std::string, std::string>>;

  static Settings settings;

  static bool IsFirstOpenPending();
  static void ClearFirstOpen();
  static void SetFirstOpen();
  static bool IsTrackedMMP();
  static void SetTrackedMMP(bool sent);

  /// The report's address; `referrer` only for the first open, the
  /// attribution identifier only for the attribution report.
  static std::string BuildUrl(const std::string& firebaseAppInstanceId,
                              const std::optional<ReferrerFields>& referrer,
                              const std::optional<std::string>& attributionId);

  /// The first-open report, after `delayTime` scaled seconds.
  static engine::Routine AppOpen(double delayTime, std::string firebaseAppInstanceId);
  /// The attribution report; sets the flag only on success.
  static engine::Routine TrackMMP(std::string attributionId, std::string firebaseAppInstanceId);
  /// Waits for the reports still in flight on `requests`, all together at most
  /// `kQuitWait`, and takes their answers, so quitting loses no report that
  /// got through; one still unanswered then is aborted and stays unsent.
  static void FinishPending(net::HttpRequests& requests);
  static constexpr std::chrono::milliseconds kQuitWait{1000};

 private:
  struct Pending;
  static std::string AdvertisingId();
  static engine::Routine Send(std::string url, std::string successLine,
                              std::function<void()> onSuccess);
  static void Finish(Pending& report);
  static std::vector<std::shared_ptr<Pending>> pending_;
};

}  // namespace Brightfold
