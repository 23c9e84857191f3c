/*
 * Plays effects by scanning a list of voices for an idle one and keeps music on a voice of its
 * own, so effects cannot push it out. Effects are not started while sound is off, whereas music
 * starts regardless and is only muted, so it can be heard as soon as its switch returns. The named
 * cue methods just choose a clip and end in the same few play methods.
 */
#include "audio/SoundManager.h"

#include "audio/AudioSourceEventControl.h"
#include "audio/SoundSwitches.h"
#include "platform/audio/Haptics.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::Awake() {
  Instance = this;
}

void SoundManager::OnDestroy() {
  // Another manager may have taken over in Awake before this one is destroyed; the test keeps its
  // pointer in place.
  if (Instance == this) Instance = nullptr;
}

void SoundManager::Start() {
  UpdateMusicStatus();
  for (audio::AudioSource* voice : sfx_Pool) voice->SetClip(nullptr);
}

void SoundManager::Describe(content::TypeBuilder<SoundManager>& t) {
  t.Internal("sfx_Pool", &SoundManager::sfx_Pool).Internal("musicAudio", &SoundManager::musicAudio);
}

void SoundManager::PlaySound(AudioClip clip, bool isLoop) {
  if (!SoundSwitches::Get().IsSound) return;
  for (audio::AudioSource* voice : sfx_Pool) {
    if (voice->isPlaying()) continue;
    voice->SetClip(clip);
    // The backend fixes looping when a clip starts, so it is set first.
    voice->SetLoop(isLoop);
    voice->Play();
    return;
  }
}

void SoundManager::PlaySound(AudioClip clip, bool isBockSpam, bool isLoop) {
  // A voice keeps its clip after it finishes, so the test needs isPlaying as well; comparing clips
  // alone would block a sound that has already ended.
  if (SoundSwitches::Get().IsSound && isBockSpam)
    for (audio::AudioSource* voice : sfx_Pool)
      if (voice->isPlaying() && voice->clip() == clip) return;
  PlaySound(clip, isLoop);
}

void SoundManager::PauseAudioClip(AudioClip clip) {
  if (!SoundSwitches::Get().IsSound) return;
  for (audio::AudioSource* voice : sfx_Pool) {
    // With the clip sounding on two voices, one call stops the earlier in the list and leaves the
    // other running.
    if (voice->isPlaying() && voice->clip() == clip) {
      voice->Stop();
      return;
    }
  }
}

void SoundManager::UpdateMusicStatus() {
  if (musicAudio) musicAudio->SetMute(!SoundSwitches::Get().IsMusic);
}

void SoundManager::UpdateSoundStatus() {
  bool on = SoundSwitches::Get().IsSound;
  // Voices are muted rather than stopped, so nothing has to be played again when sound comes back
  // on.
  for (audio::AudioSource* voice : sfx_Pool) voice->SetMute(!on);
  (on ? AudioSourceEventControl::OnSource : AudioSourceEventControl::OffSource).Raise();
}

void SoundManager::PlayVibrate() {
  if (!SoundSwitches::Get().IsHaptic) return;
  gameObject().engine()->System<audio::Haptics>().Play(audio::HapticPreset::LightImpact);
}

void SoundManager::PlayMusic(AudioClip clip) {
  // Asking again for the current track returns here and leaves it running instead of starting it
  // over.
  if (!musicAudio || musicAudio->clip() == clip) return;
  musicAudio->SetClip(clip);
  musicAudio->Play();
}

void SoundManager::PlayRandom(const std::vector<AudioClip>& clips) {
  // An empty list has to leave here: size() - 1 would wrap round to the largest size_t and the
  // index would run past the list.
  if (clips.empty()) return;
  // Both bounds are included, so three clips give 0, 1 or 2.
  std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
  PlaySound(clips[pick(random_)], false);
}

void SoundManager::PlayMusicHome() {
  PlayMusic(sfx_Home);
}
void SoundManager::PlayMusicGamePlay() {
  PlayMusic(sfx_GamePlay);
}
void SoundManager::PlaySoundNormalClick() {
  PlaySound(sfx_btnNormal, false);
}
void SoundManager::PlaySoundMainSpawn() {
  PlaySound(sfx_MainSpawn, false);
}
void SoundManager::PlaySoundSubSpawn() {
  PlaySound(sfx_SubSpawn, false);
}
void SoundManager::PlaySoundChangeBG() {
  PlaySound(sfx_ChangeBG, false);
}
void SoundManager::PlaySoundChep() {
  PlayRandom(sfx_Cheps);
}
void SoundManager::PlaySoundEatCompleted() {
  PlayRandom(sfx_EatCompleteds);
}
void SoundManager::PlaySoundDishPlaced() {
  PlaySound(sfx_DishPlaced, false);
}
void SoundManager::PlaySoundPop() {
  // The first flag blocks overlap, so a burst of pops takes one voice instead of filling the pool.
  PlaySound(sfx_pop, true, false);
}
void SoundManager::PlaySoundPopWater() {
  PlaySound(sfx_pop_2, true, false);
}
