#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/DateTime.h"
#include "platform/sdk/NotificationService.h"

namespace app {

/// A scheduled reminder as `--list-notifications` prints it:
/// {"id","fire_at","title","text","data"}, the fire time in local ISO 8601
/// with its offset ("2026-12-25T11:00:00+08:00"), data null when absent.
nlohmann::ordered_json NotificationLine(const sdk::ScheduledNotification& n,
                                        const engine::DateTimeSource& clock);

}  // namespace app
