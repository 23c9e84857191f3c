#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}

/// A hanging panel released by the first blow: it becomes a dynamic body
/// and swings or falls on whatever joints hold it.
class Edge : public content::Registered<Edge> {
 public:
  static void Describe(content::TypeBuilder<Edge>& t);

  const audio::AudioClip* sfx_ClipSwing = nullptr;
  /// The panel, hanging still (kinematic or static) until released.
  physics::Rigidbody2D* doorRb = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
