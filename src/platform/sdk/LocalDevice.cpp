/*
 * Hands out the configured identifiers directly, while the referrer answer is posted to the
 * main-thread queue with its own copy of the details.
 */
#include "platform/sdk/LocalDevice.h"

#include <stdexcept>

namespace sdk {

std::string LocalDevice::AdvertisingId() const {
  if (!settings_.advertisingId) throw std::runtime_error("advertising ID is not available");
  return *settings_.advertisingId;
}

void LocalDevice::GetDetails(std::function<void(const InstallReferrerDetails&)> answer) {
  if (!answer) return;
  mainQueue_.Post(
      [answer = std::move(answer), details = settings_.installReferrer] { answer(details); });
}

}  // namespace sdk
