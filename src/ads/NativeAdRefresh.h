#pragma once

#include <functional>

#include "platform/engine/Routine.h"

namespace ads {

/// The native panels' request routine: the first request comes once `period`
/// scaled seconds have passed since `lastRequest` (a game-time clock value
/// the panel keeps across disabling), then one every `period`.
engine::Routine RequestEvery(double period, const double& lastRequest,
                             std::function<void()> request);

}  // namespace ads
