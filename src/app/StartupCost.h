#pragma once

#include <nlohmann/json.hpp>

namespace app {

/// What starting cost so far, for the first presented frame: the calling
/// (main) thread's CPU time and the process's peak resident memory,
/// `{"cpu_ms":C,"peak_rss_mb":M}`.
nlohmann::json StartupCost();

}  // namespace app
