#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"

namespace audio {

class AudioClip;
class AudioBackend;

/// A voice on a scene object: holds a clip, plays and stops it, loops it and
/// mutes it. Its voice is made when the object enters the world, so playing
/// never allocates; a disabled source stops.
class AudioSource : public content::Registered<AudioSource> {
 public:
  static void Describe(content::TypeBuilder<AudioSource>& t);

  AudioSource() = default;
  AudioSource(const AudioSource& other);

  const AudioClip* clip() const { return clip_; }
  /// Sets the clip for the next `Play`; a playing clip goes on.
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  /// Looping for the next `Play`.
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  /// Silences or restores the voice at once, playing or not.
  void SetMute(bool mute);
  float volume() const { return volume_; }
  /// Loudness from 0 to 1, at once, playing or not; a mute still silences it.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  /// Playback speed of a looping clip (1 as recorded), at once.
  void SetPitch(float pitch);
  /// Starts playing when the object becomes active.
  bool playOnAwake = false;

  /// Starts the clip from the beginning (a null clip sounds nothing).
  void Play();
  void Stop();
  /// True from `Play` until the clip ends (never, when looping) or a stop.
  bool isPlaying() const;
  /// The backend voice; -1 while the object is not in a world.
  int voice() const { return voice_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioBackend* Backend() const;
  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int voice_ = -1;
};

}  // namespace audio
