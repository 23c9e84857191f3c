#pragma once

#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Engine;
class VirtualClock;
}  // namespace engine

namespace app {

/// `--pause-at S --resume-after R` of a headless run: after S seconds of the
/// run the app goes to the background (it loses focus and pauses), its
/// clock moves on R seconds without frames, as a phone's does, and it comes
/// back (focus, resume).
class SimulatedPause {
 public:
  /// Nothing when neither option is given; an error when only one is.
  static std::optional<SimulatedPause> From(const AppOptions& options, std::string& error);

  /// Called before each frame with the seconds run so far; sends the pause
  /// and the return once, when their time has come.
  void BeforeFrame(double elapsed, engine::Engine& engine, engine::VirtualClock& clock);

 private:
  double at_ = 0;
  double away_ = 0;
  bool done_ = false;
};

}  // namespace app
