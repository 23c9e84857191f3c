#pragma once

#include <optional>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/DeviceIdentity.h"
#include "platform/sdk/InstallReferrerService.h"

namespace sdk {

/// What the desktop reports as this device.
struct LocalDeviceSettings {
  std::string uniqueIdentifier;
  /// None: the advertising-ID client fails (as with tracking limited).
  std::optional<std::string> advertisingId;
  InstallReferrerDetails installReferrer;
};

/// The device's identifiers and the install referrer on a desktop, from
/// configuration; referrer answers arrive on the main thread.
class LocalDevice final : public DeviceIdentity, public InstallReferrerService {
 public:
  LocalDevice(engine::MainThreadQueue& mainQueue, LocalDeviceSettings settings)
      : mainQueue_(mainQueue), settings_(std::move(settings)) {}
  std::string UniqueIdentifier() const override { return settings_.uniqueIdentifier; }
  std::string AdvertisingId() const override;
  void GetDetails(std::function<void(const InstallReferrerDetails&)> answer) override;

 private:
  engine::MainThreadQueue& mainQueue_;
  LocalDeviceSettings settings_;
};

}  // namespace sdk
