#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Registered.h"
#include "platform/engine/Event.h"

/// Lets an audio source outside the sound manager's pool follow the sound
/// switch: placed on the source's object, it mutes and unmutes it.
class AudioSourceEventControl : public content::Registered<AudioSourceEventControl> {
 public:
  /// Raised when sound is switched on / off.
  static inline engine::Event<> OnSource;
  static inline engine::Event<> OffSource;

  /// The audio source on the same object, found when the scene starts.
  audio::AudioSource* m_Source = nullptr;

  void Mute();
  void UnMute();

  void Start() override;
  void OnDestroy() override;
};
