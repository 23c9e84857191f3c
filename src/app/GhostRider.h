#pragma once

#include <string>
#include <vector>

#include "app/ActiveRider.h"
#include "app/GhostRun.h"
#include "platform/engine/Component.h"

namespace anim {
class SkeletonAnimation;
}
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace app {

/// The ghost of a stored run: the rider's skeleton drawn see-through behind
/// the live rider, posed from the run's recorded poses at the live run's
/// step. It has no bodies, so the world and its hash never see it.
class GhostRider : public engine::ComponentOf<GhostRider> {
 public:
  static constexpr float kAlpha = 0.4f;

  /// Makes the ghost object for `run` (the figure appears with the rider).
  static GhostRider* Spawn(engine::Engine& engine, GhostRun run);
  /// The ghost of the best run of map `map` kept in `runsDir`, when the map
  /// has a best time and its run reads; null (with a warning when the file
  /// does not read) otherwise.
  static GhostRider* SpawnBest(engine::Engine& engine, const std::string& runsDir, int map);

  void FixedUpdate() override;
  void Update() override;
  const GhostRun& run() const { return run_; }
  /// The live run's step the ghost is posed for.
  long step() const { return clock_.steps(); }

 private:
  void Pose();
  GhostRun run_;
  ActiveRider clock_;
  anim::SkeletonAnimation* figure_ = nullptr;
  std::vector<engine::Transform*> bones_;
  GhostRun::Frame poses_;
};

}  // namespace app
