#pragma once

#include "platform/engine/Vec2.h"

namespace audio {
class AudioClip;
}
namespace render {
class ParticleSystem;
}

/// The sound, haptics and camera calls the hazards make; each is skipped when
/// its service is missing from the scene.
struct HazardFx {
  /// Plays `clip` once through the sound manager.
  static void Play(const audio::AudioClip* clip);
  static void Vibrate();
  /// The camera rig's first authored shake.
  static void ShakeCamera();
  /// An explosion's particles, and those of every system under them (its
  /// flash, its debris); none with reduced effects.
  static void Flash(render::ParticleSystem& particles);
  /// Distance in x and y from `world` to the camera (unbounded without one).
  static float CameraDistance(engine::Vec2 world);
};
