#pragma once

#include <functional>
#include <string>

namespace sdk {

/// How the device reaches the network, as the phone reports it.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The phone's operating system as the game uses it: network reachability,
/// the application's own identifier, store pages and the Wi-Fi settings.
class DeviceOs {
 public:
  virtual ~DeviceOs() = default;
  virtual NetworkReachability Reachability() const = 0;
  /// The store identifier of this application.
  virtual std::string ApplicationId() const = 0;
  /// Opens `url` (a store page) outside the game.
  virtual void OpenUrl(const std::string& url) = 0;
  /// Opens the device's Wi-Fi settings; throws when the device has none.
  virtual void OpenWifiSettings() = 0;
};

/// The platform's in-app review: a ticket is requested, then the review flow
/// is launched with it. Each step reports its end once, on the main thread;
/// an empty error means success.
class ReviewService {
 public:
  using Done = std::function<void(const std::string& error)>;
  virtual ~ReviewService() = default;
  /// Asks for a review ticket; `done` gets the error, or "" and the ticket is kept.
  virtual void RequestReviewFlow(
      std::function<void(const std::string& error, int ticket)> done) = 0;
  virtual void LaunchReviewFlow(int ticket, Done done) = 0;
};

}  // namespace sdk
