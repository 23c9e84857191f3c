#pragma once

#include <functional>
#include <string>

namespace sdk {

/// What the services core answers when asked to check its dependencies.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};

/// The status's printable name ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);

/// The core's default app object; remote config and analytics share it.
struct ServicesApp {
  std::string name;
};

/// The shared core of the services SDK (remote config and analytics run on it).
class ServicesCore {
 public:
  virtual ~ServicesCore() = default;
  /// Checks and repairs the core's dependencies; `answer` runs later on the
  /// main thread. May throw when the request cannot be made at all.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) = 0;
  /// The default app object; valid once a check answered Available.
  virtual const ServicesApp& DefaultInstance() const = 0;
};

}  // namespace sdk
