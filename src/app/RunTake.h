#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ActiveRider.h"
#include "app/GhostRun.h"
#include "app/Replay.h"
#include "platform/engine/Ref.h"

namespace anim {
class BoneDriver;
}
namespace engine {
class Input;
class Transform;
}  // namespace engine
class ChacracterBase;
class Movement;

namespace app {

/// One run as it is played: the directions held on each physics step (keys,
/// controller or on-screen buttons), each jump on the step after which it
/// came, and every few steps the rider's poses for its ghost.
class RunTake {
 public:
  RunTake(ChacracterBase& rider, int map);

  /// Call once per physics step, before the rider's own step.
  void Step(const engine::Input& input);
  /// A jump of the drive `m`; others' jumps are not this run's.
  void Jumped(const Movement* m);
  /// Ends the run: its keys end with it, `hash` is the world's at its end and
  /// `seconds` the time it took to its result (a win's, which a shared run
  /// carries to show what it is to beat).
  void Close(std::optional<std::string> hash, std::optional<double> seconds);

  bool IsOf(const ChacracterBase* rider) const { return rider_.get() == rider; }
  ChacracterBase* rider() const { return rider_.get(); }
  long steps() const { return clock_.steps(); }
  const Replay& replay() const { return replay_; }
  const GhostRun& ghost() const { return ghost_; }

 private:
  void Sample();

  engine::Ref<ChacracterBase> rider_;
  engine::Ref<engine::Transform> root_;
  std::vector<engine::Ref<anim::BoneDriver>> bones_;
  ActiveRider clock_;
  Replay replay_;
  GhostRun ghost_;
};

}  // namespace app
