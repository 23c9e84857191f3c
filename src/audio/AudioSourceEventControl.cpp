/*
 * Follows the sound switch through two static events, taking the current state once at start
 * because the events only report later changes.
 */
#include "audio/AudioSourceEventControl.h"

#include "audio/SoundSwitches.h"
#include "platform/engine/GameObject.h"

void AudioSourceEventControl::Start() {
  m_Source = GetComponent<audio::AudioSource>();
  OnSource.Subscribe(this, [this] { UnMute(); });
  OffSource.Subscribe(this, [this] { Mute(); });
  if (m_Source) m_Source->SetMute(!SoundSwitches::Get().IsSound);
}

// The static events outlive this object, and their handlers capture `this`.
void AudioSourceEventControl::OnDestroy() {
  OnSource.Unsubscribe(this);
  OffSource.Unsubscribe(this);
}

void AudioSourceEventControl::Mute() {
  if (m_Source) m_Source->SetMute(true);
}

void AudioSourceEventControl::UnMute() {
  if (m_Source) m_Source->SetMute(false);
}
