#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "app/AppContext.h"
#include "app/Replay.h"

namespace app {

/// What a replayed run does with the world's hash in its outcome line: with
/// `stamp`, writes it and the run's seconds into the replay file at `path`
/// (nothing else of the file changes); otherwise, when the replay carries a hash and the run's
/// differs, logs "replay diverged" and makes the run exit with status 3.
void CheckReplayHash(const Replay& replay, const std::string& path, bool stamp,
                     const nlohmann::json& line, AppContext& context);

}  // namespace app
