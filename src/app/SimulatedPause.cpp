/*
 * Reads the two pause options and plays one trip to the background between frames of a run.
 */
#include "app/SimulatedPause.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace app {

std::optional<SimulatedPause> SimulatedPause::From(const AppOptions& options, std::string& error) {
  // `error` stays untouched here, which tells absent options from incomplete ones.
  if (!options.Has("pause-at") && !options.Has("resume-after")) return std::nullopt;
  std::optional<double> at = options.GetNumber("pause-at");
  std::optional<double> away = options.GetNumber("resume-after");
  if (!at || !away) {
    error = "--pause-at and --resume-after go together";
    return std::nullopt;
  }
  SimulatedPause pause;
  pause.at_ = *at;
  pause.away_ = *away;
  return pause;
}

void SimulatedPause::BeforeFrame(double elapsed, engine::Engine& engine,
                                 engine::VirtualClock& clock) {
  if (done_ || elapsed < at_) return;
  done_ = true;
  engine.SendApplicationFocus(false);
  engine.SendApplicationPause(true);
  // The clock moves between the pause and the return, so with 5 and 30 the first frame at or after
  // 5 seconds sees a 30-second gap.
  clock.Advance(away_);
  engine.SendApplicationFocus(true);
  engine.SendApplicationPause(false);
}

}  // namespace app
