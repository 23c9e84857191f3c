#pragma once

#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/RunTake.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ChacracterBase;

namespace app {

class GhostRider;

/// Records every run of a normal map as it is played. A run that ends (won
/// or lost) is kept for watching; a win faster than the map's best time
/// becomes the best time and is written with its poses to `runsDir`, and the
/// best run's ghost rides along each later run of the map while the ghost
/// switch is on. Runs being watched are not recorded. Add it before any rider.
class RunRecorder : public engine::ComponentOf<RunRecorder> {
 public:
  /// The data folder's `runs/`.
  std::string runsDir;
  /// Runs carry the world's hash at their end. On the real clock a run's
  /// result screen opens a frame sooner or later than a replay's would, so
  /// that hash could not be checked and is left out.
  bool stampHash = true;

  /// The recorder of the game scene with its watch, keeping best runs in
  /// `dataDir`/runs.
  static RunRecorder* AddTo(engine::Engine& engine, const std::string& dataDir,
                            bool stampHash = true);

  /// The last run that ended, with the world's hash at its end.
  const std::optional<Replay>& lastRun() const { return lastRun_; }
  /// The ghost riding along the current run, if any.
  GhostRider* ghost() const;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Begin(ChacracterBase& rider);
  /// Forgets the current run and its ghost.
  void Drop();
  void SpawnGhost(int map);
  void Settle(bool won);
  void Finish();

  engine::Ref<ChacracterBase> seen_;
  std::optional<RunTake> take_;
  engine::Ref<GhostRider> ghost_;
  std::optional<Replay> lastRun_;
  bool settled_ = false;
  bool won_ = false;
  bool newBest_ = false;
  double settledAt_ = 0;   // real seconds
  double runSeconds_ = 0;  // the run's own, to its result
};

}  // namespace app
