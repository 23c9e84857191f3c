#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"

namespace store {

/// The stored form of a local date-time: "yyyy-MM-dd HH:mm:ss.fff+hh:mm",
/// readable in the database and exact to the millisecond and the offset.
std::string FormatDateTime(const engine::DateTime& value);
/// Reads `FormatDateTime`'s form; nullopt when malformed or not a real date.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

}  // namespace store
