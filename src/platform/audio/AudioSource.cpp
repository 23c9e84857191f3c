/*
 * Keeps a sound source's settings and passes them to one backend voice. Awake creates the voice
 * and hands it the stored mute, volume and pitch; OnDestroy gives it back. Calls outside that span
 * only change the stored values, or do nothing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace audio {

void AudioSource::Describe(content::TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip_)
      .Field("loop", &AudioSource::loop_)
      .Field("mute", &AudioSource::mute_)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

// The voice is deliberately not copied: it stays -1 until the copy's own Awake, so two sources
// never drive or destroy the same one.
AudioSource::AudioSource(const AudioSource& other)
    : Registered(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      loop_(other.loop_),
      mute_(other.mute_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

// Null without an engine or while voice_ is -1, which callers take as nothing to do.
AudioBackend* AudioSource::Backend() const {
  engine::Engine* engine = gameObject().engine();
  return engine && voice_ >= 0 ? &AudioSystem::Of(*engine).backend() : nullptr;
}

void AudioSource::Awake() {
  AudioBackend& backend = AudioSystem::Of(*gameObject().engine()).backend();
  voice_ = backend.CreateVoice();
  backend.SetMute(voice_, mute_);
  backend.SetVolume(voice_, volume_);
  backend.SetPitch(voice_, pitch_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (AudioBackend* backend = Backend()) backend->DestroyVoice(voice_);
  // With -1 stored, a later Stop or setter finds no backend and cannot touch an id that may be
  // reused.
  voice_ = -1;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioBackend* backend = Backend()) backend->SetMute(voice_, mute);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (AudioBackend* backend = Backend()) backend->SetVolume(voice_, volume);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (AudioBackend* backend = Backend()) backend->SetPitch(voice_, pitch);
}

void AudioSource::Play() {
  if (AudioBackend* backend = Backend()) backend->Play(voice_, clip_, loop_);
}

void AudioSource::Stop() {
  if (AudioBackend* backend = Backend()) backend->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  AudioBackend* backend = Backend();
  return backend && backend->IsPlaying(voice_);
}

}  // namespace audio
