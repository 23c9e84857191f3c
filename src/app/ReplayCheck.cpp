/*
 * Settles a finished run's hash, taken from its outcome line: it is either stamped into the replay
 * file or compared with the recorded one, and trouble ends up in the context's exit code.
 */
#include "app/ReplayCheck.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace app {
namespace {
constexpr int kDivergedExit = 3;
}  // namespace

void CheckReplayHash(const Replay& replay, const std::string& path, bool stamp,
                     const nlohmann::json& line, AppContext& context) {
  std::string now = line.value("hash", "");
  if (stamp) {
    std::string error;
    if (!Replay::Stamp(path, now, line.value("seconds", 0.0), error)) {
      engine::Log::Error(error);
      context.exitCode = 1;
    }
    return;
  }
  // A replay without a hash has nothing to compare.
  if (!replay.hash || *replay.hash == now) return;
  engine::Log::Error("replay diverged");
  engine::Log::Warningf("{}: recorded hash {}, this run {}", path, *replay.hash, now);
  context.exitCode = kDivergedExit;
}

}  // namespace app
