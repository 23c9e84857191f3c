#pragma once

#include <string>

namespace sdk {

/// The operating system's identifiers of this device.
class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;
  /// The device's unique identifier as the engine reports it.
  virtual std::string UniqueIdentifier() const = 0;
  /// The advertising identifier from the system's advertising-ID client;
  /// throws `std::runtime_error` when the client cannot give one.
  virtual std::string AdvertisingId() const = 0;
};

}  // namespace sdk
