#pragma once

#include <memory>
#include <vector>

#include "core/CharacterType.h"
#include "core/WheelType.h"
#include "platform/content/Registered.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace physics {
class Rigidbody2D;
}
namespace anim {
class SkeletonAnimation;
}
namespace engine {
class Transform;
}
class Movement;
class CharacterHead;
class RockArm;
class RockLeg;
class RockHead;

/// The rider's root: knows its parts, decides death, and a real second after
/// a death opens the result screen unless the rider is gone or the level was
/// restarted first.
class ChacracterBase : public content::Registered<ChacracterBase> {
 public:
  static void Describe(content::TypeBuilder<ChacracterBase>& t);
  /// How long after a death the result screen opens, in real milliseconds:
  /// long enough to see the crash, short enough that retrying feels at hand.
  static constexpr int kShowResultDelayMs = 1000;
  /// Gravity scale of the torso once dead, so the body drops heavily.
  static constexpr float kDeadGravityScale = 40.0f;

  ::CharacterType CharacterType = ::CharacterType::the_Titan;
  ::WheelType WheelType = ::WheelType::Origin;
  anim::SkeletonAnimation* SkeletonAnimation = nullptr;
  engine::Transform* ForcusPoint = nullptr;
  Movement* movement = nullptr;
  CharacterHead* characterHead = nullptr;
  RockArm* armLeft = nullptr;
  RockArm* armRight = nullptr;
  RockLeg* legLeft = nullptr;
  RockLeg* legRight = nullptr;
  RockHead* head = nullptr;
  physics::Rigidbody2D* rbBody = nullptr;
  std::vector<physics::Rigidbody2D*> allRigidbody;

  bool IsDie() const { return isDie; }
  /// Where the vehicle's wheel was along the map when the rider died.
  float DiedAtX() const { return diedAtX; }
  /// Kills the rider (once); returns at once, the result screen follows later.
  void Die();
  /// Dies when the head is off or all four limbs are.
  void CheckDie();
  /// Stops a pending result screen of this rider's death.
  void CancelShowWinLosePanel();
  /// Raised when a dead rider's result screen is due; the screens open it.
  static inline engine::Event<> LoseScreenDue;
  /// Shows vehicle `t`: the skeleton's skin of that name, applied at once.
  void SetWheel(::WheelType t);

  void OnDestroy() override;

 private:
  engine::Routine DieRoutine();
  void ShowWinLosePanel();

  bool isDie = false;
  float diedAtX = 0;
  std::shared_ptr<engine::CancellationSource> _cancellationTokenSource;
};
