#pragma once

#include <vector>

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Collider2D;
}
namespace render {
class WorldText;
}

/// A bonus coin: the first touch credits `Value` coins to the run, and the
/// coin spins, rises and shows its amount before it disappears.
class CoinBounsItem : public content::Registered<CoinBounsItem> {
 public:
  static void Describe(content::TypeBuilder<CoinBounsItem>& t);

  /// The coin picture that spins and rises.
  engine::Transform* icon = nullptr;
  /// The amount label, hidden until the coin is taken.
  render::WorldText* textValue = nullptr;
  /// Colliders that pass through the coin without taking it.
  std::vector<physics::Collider2D*> collider2Ds;
  const audio::AudioClip* clipAddCoin = nullptr;
  /// The coin's own trigger.
  physics::Collider2D* box = nullptr;
  int Value = 10;
  bool IsClaimed = false;

  void Awake() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  void Claim();
  void Spin();
  void ShowLabel();
};
