#pragma once

#include <optional>

#include "platform/sdk/DeviceOs.h"

namespace sdk {

/// The desktop as the phone: reachable while a network interface other than
/// loopback is up (reported as a local area network); store pages go to the
/// desktop's URL opener when one is installed and launching is allowed, and
/// to the log otherwise. There are no Wi-Fi settings to open.
class LocalDeviceOs final : public DeviceOs {
 public:
  /// `launchUrls`: false in headless runs, which only log.
  explicit LocalDeviceOs(bool launchUrls) : launchUrls_(launchUrls) {}

  /// Reports no network from now on (`--offline`), or once `realSeconds`
  /// since start have passed (`--offline-after`).
  void GoOfflineAt(double realSeconds) { offlineAt_ = realSeconds; }
  /// Back to what the interfaces say.
  void ComeOnline() { offlineAt_.reset(); }

  NetworkReachability Reachability() const override;
  std::string ApplicationId() const override { return "com.ragdollrider.game"; }
  void OpenUrl(const std::string& url) override;
  void OpenWifiSettings() override;

 private:
  static constexpr double kRecheckSeconds = 3.0;

  bool launchUrls_;
  std::optional<double> offlineAt_;
  mutable std::optional<double> checkedAt_;  // when the interfaces were last looked at
  mutable bool reachable_ = false;
};

/// No in-app review on a desktop: every request reports an error, so the
/// caller falls back to the store page.
class LocalReviewService final : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(const std::string& error, int ticket)> done) override;
  void LaunchReviewFlow(int ticket, Done done) override;
};

}  // namespace sdk
