#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// What the store's install-referrer service knows of this install.
struct InstallReferrerDetails {
  struct Error {
    std::string message;
    int responseCode = 0;
  };
  std::optional<std::string> installReferrer;
  /// Server times in seconds.
  std::optional<int64_t> clickTimestampSeconds;
  std::optional<int64_t> installBeginTimestampSeconds;
  /// Set when the service could not answer; the fields above are then empty.
  std::optional<Error> error;
};

/// The store's install-referrer service.
class InstallReferrerService {
 public:
  virtual ~InstallReferrerService() = default;
  /// Answers later, on the main thread.
  virtual void GetDetails(std::function<void(const InstallReferrerDetails&)> answer) = 0;
};

}  // namespace sdk
