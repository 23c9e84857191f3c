#pragma once

#include "platform/engine/Event.h"
#include "platform/sdk/AdNetworkTypes.h"

namespace sdk {

/// The events the direct network raises for a full-screen, banner or overlay
/// ad, on the main thread once that delivery is asked for.
struct NetworkAdEvents {
  engine::Event<const NetworkAdValue&> OnAdPaid;
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  engine::Event<> OnAdFullScreenContentOpened;
  engine::Event<> OnAdFullScreenContentClosed;
  engine::Event<const NetworkAdError&> OnAdFullScreenContentFailed;
};

}  // namespace sdk
