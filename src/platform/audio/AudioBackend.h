#pragma once

namespace audio {

class AudioClip;

/// Where audio sources sound: a device, or nothing at all. Voices are made
/// when sources are created, never while playing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Makes `clip` ready to start at once (decoding, conversion).
  virtual void Prepare(const AudioClip& clip) = 0;
  /// A new voice; its id is passed to the calls below.
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  /// Starts `clip` from its beginning; a null clip sounds nothing.
  virtual void Play(int voice, const AudioClip* clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  /// True from the start until the clip ends (never, when looping) or a stop.
  virtual bool IsPlaying(int voice) const = 0;
  /// A muted voice keeps playing without sound.
  virtual void SetMute(int voice, bool mute) = 0;
  /// Loudness from 0 (silent, still playing) to 1 (as recorded); a mute wins.
  virtual void SetVolume(int voice, float volume) = 0;
  /// Playback speed of a looping voice (1 as recorded, 2 an octave up); a
  /// clip that is not looped keeps its length.
  virtual void SetPitch(int voice, float pitch) = 0;
};

}  // namespace audio
