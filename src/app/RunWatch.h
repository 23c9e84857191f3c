#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}

namespace app {

class ReplayPlayer;
class RunRecorder;

/// Plays the run just ended again when the result screen asks: the same map
/// with a new rider driven by the run's replay, the controls hidden and the
/// watch bar showing its progress. It ends when the run reaches its result
/// (or plays on past its keys for a while), or the player leaves; the result
/// screen comes back as it was. Nothing of a watched run reaches the save:
/// no level start or end is logged, no map is passed, no coins are credited,
/// and no ad is shown on the way in or out.
class RunWatch : public engine::ComponentOf<RunWatch> {
 public:
  /// How long a watch goes on past the run's last keys without a result.
  static constexpr long kStepsPastTheEnd = 250;

  /// The recorder whose last run is watched (on the same object).
  engine::Ref<RunRecorder> recorder;

  bool Watching() const;
  void Begin();
  void End();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> run_;
  engine::Ref<ReplayPlayer> player_;
  long length_ = 0;
  int32_t bonusCoins_ = 0;
};

}  // namespace app
