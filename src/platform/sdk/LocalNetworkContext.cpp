/*
 * Supplies the response records, payments, errors and play times that the local network's ads
 * report, worked out from the shared settings.
 */
#include "platform/sdk/LocalNetworkContext.h"

#include <cmath>

namespace sdk {
namespace {
constexpr int kNetworkNoFill = 3;
constexpr int kNetworkNetworkError = 2;
}  // namespace

NetworkResponseInfo LocalNetworkContext::NextResponse() {
  // Counted up first, so the first response is "local-response-1"; ads sharing this context share
  // the count.
  ++responses_;
  return {"local-response-" + std::to_string(responses_), "local-test-source",
          settings.networkName};
}

NetworkAdValue LocalNetworkContext::PaidValue() const {
  // Rounded rather than cut off, as a double product can fall just short: 0.0125 dollars gives
  // 12500 micros.
  auto micros = static_cast<int64_t>(std::llround(settings.revenuePerImpression * 1'000'000.0));
  return {micros, NetworkAdValue::PrecisionType::Estimated, "USD"};
}

NetworkAdError LocalNetworkContext::LoadError(LoadOutcome outcome) {
  if (outcome == LoadOutcome::NoFill) return {kNetworkNoFill, "No fill."};
  return {kNetworkNetworkError, "Network error."};
}

double LocalNetworkContext::PlaySeconds(AdKind kind) const {
  return kind == AdKind::Rewarded ? settings.rewardedPlaySeconds : 0.0;
}

}  // namespace sdk
