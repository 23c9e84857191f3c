/*
 * Paces a panel's ad requests with an endless coroutine that calls back once per period.
 */
#include "ads/NativeAdRefresh.h"

#include "platform/engine/Time.h"

namespace ads {

engine::Routine RequestEvery(double period, const double& lastRequest,
                             std::function<void()> request) {
  double since = engine::Time::TimeSinceStart() - lastRequest;
  // Waits out just the remainder: with a period of 60 and 20 seconds gone, 40 are left.
  // lastRequest is read once here, so later changes to it do not shift the rhythm.
  if (since < period) co_await engine::WaitForSeconds(period - since);
  while (true) {
    request();
    co_await engine::WaitForSeconds(period);
  }
}

}  // namespace ads
