/*
 * Answers the game's questions to the operating system with what a desktop offers. Reachability
 * combines a forced offline time with a cached look at the network interfaces, and URLs go to an
 * opener found on PATH or else just to the log. The review requests report their error through the
 * engine's main queue, so a caller gets its callback after the request has returned.
 */
#include "platform/sdk/LocalDeviceOs.h"

#include "platform/sdk/NetworkInterfaces.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

// POSIX leaves this declaration to the program; it passes our environment on to the opener.
extern char** environ;

namespace sdk {
namespace {
constexpr const char* kOpener = "xdg-open";

// The opener on PATH, or empty.
std::string FindOpener() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::filesystem::path candidate = std::filesystem::path(dir) / kOpener;
    // An empty PATH entry, as in "/usr/bin::/bin", would give a bare file name looked up in the
    // working directory, so it is skipped.
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}
}  // namespace

NetworkReachability LocalDeviceOs::Reachability() const {
  double now = engine::Time::RealtimeSinceStartup();
  // Tested before the cache, so forced offline takes effect at once and leaves the last interface
  // result untouched.
  if (offlineAt_ && now >= *offlineAt_) return NetworkReachability::NotReachable;
  // A phone answers from state the system keeps; here the interfaces are
  // looked at again every few real seconds.
  if (!checkedAt_ || now - *checkedAt_ >= kRecheckSeconds || now < *checkedAt_) {
    checkedAt_ = now;
    reachable_ = AnyInterfaceUp();
  }
  return reachable_ ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void LocalDeviceOs::OpenUrl(const std::string& url) {
  std::string opener = launchUrls_ ? FindOpener() : std::string();
  if (opener.empty()) return engine::Log::Debug("Open URL: " + url);
  // The URL is one argument of its own; no shell ever reads it.
  std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // The result is an error number, not -1 with errno, so anything but zero means the opener was
  // not started.
  if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return engine::Log::Warning("Open URL failed: " + url);
  engine::Log::Debug("Open URL: " + url);
}

void LocalDeviceOs::OpenWifiSettings() {
  throw std::runtime_error("this device has no Wi-Fi settings to open");
}

void LocalReviewService::RequestReviewFlow(
    std::function<void(const std::string& error, int ticket)> done) {
  engine::Engine::Current().mainQueue().Post(
      [done] { done("no in-app review on this device", 0); });
}

void LocalReviewService::LaunchReviewFlow(int, Done done) {
  engine::Engine::Current().mainQueue().Post([done] { done("no in-app review on this device"); });
}

}  // namespace sdk
