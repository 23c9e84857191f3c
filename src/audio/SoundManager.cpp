/*
 * Plays effects on a fixed pool of voices and music on a voice of its own, obeying the sound,
 * music and haptic switches. Named effects funnel into PlaySound, which picks an idle voice, and
 * the music methods into PlayMusic. Update lowers the music while certain clips sound. The two
 * status methods must be called after a switch changes, since they bring voices already playing
 * into line.
 */
#include "audio/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "audio/AudioSourceEventControl.h"
#include "audio/SoundSwitches.h"
#include "platform/audio/Haptics.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {

// Formatted on the stack: a sound starts in the middle of a frame.
void LogSound(const audio::AudioClip& clip, const char* channel) {
  char line[160];
  // format_to_n returns the untruncated length, so a 200-character message reports 200 though 160
  // were stored; the min keeps the view inside the buffer.
  auto written = fmt::format_to_n(line, sizeof line, "sound: {} channel={}", clip.name(), channel);
  engine::Log::Debug({line, std::min(written.size, sizeof line)});
}

}  // namespace

void SoundManager::Awake() {
  Instance.Set(this);
}

void SoundManager::Start() {
  // The music voice started as authored; it is heard from here unless muted.
  if (musicAudio) musicAudio->SetMute(!SoundSwitches::Get().IsMusic);
  LogMusicHeard();
  for (audio::AudioSource* voice : sfx_Pool) voice->SetClip(nullptr);
}

void SoundManager::Update() {
  if (!musicAudio) return;
  float level = IsBigMomentSounding() ? kDuckedMusic : 1.0f;
  // The volume is touched only when the level changes, though the check runs each frame.
  if (musicAudio->volume() != level) musicAudio->SetVolume(level);
}

bool SoundManager::IsBigMomentSounding() const {
  for (const audio::AudioSource* voice : sfx_Pool)
    if (voice->isPlaying() && std::find(duckMusicUnder.begin(), duckMusicUnder.end(),
                                        voice->clip()) != duckMusicUnder.end())
      return true;
  return false;
}

void SoundManager::Describe(content::TypeBuilder<SoundManager>& t) {
  t.Internal("sfx_Pool", &SoundManager::sfx_Pool).Internal("musicAudio", &SoundManager::musicAudio);
}

void SoundManager::PlaySound(AudioClip clip, bool isLoop) {
  // A missing clip would hold a voice and sound nothing.
  if (!SoundSwitches::Get().IsSound || !clip) return;
  audio::AudioSource* idle = nullptr;
  int same = 0;
  for (audio::AudioSource* voice : sfx_Pool) {
    // A voice keeps its clip after it ends, so only playing voices count towards the per-clip
    // limit. The loop runs to the end even once an idle voice is found, to finish that count.
    if (voice->isPlaying())
      same += voice->clip() == clip;
    else if (!idle)
      idle = voice;
  }
  // With no idle voice or too many copies the new sound is dropped; nothing already playing is cut
  // off.
  if (!idle || same >= kVoicesPerClip) return;
  idle->SetClip(clip);
  // The backend fixes looping when a clip starts, so it is set first.
  idle->SetLoop(isLoop);
  idle->Play();
  LogSound(*clip, "effects");
}

// With isBockSpam set, a clip that is still sounding is not started again. Mind the overloads: a
// second argument alone means looping, but with a third it means this check.
void SoundManager::PlaySound(AudioClip clip, bool isBockSpam, bool isLoop) {
  if (SoundSwitches::Get().IsSound && isBockSpam)
    for (audio::AudioSource* voice : sfx_Pool)
      if (voice->isPlaying() && voice->clip() == clip) return;
  PlaySound(clip, isLoop);
}

void SoundManager::PauseAudioClip(AudioClip clip) {
  if (!SoundSwitches::Get().IsSound) return;
  for (audio::AudioSource* voice : sfx_Pool) {
    if (voice->isPlaying() && voice->clip() == clip) {
      // Stops the first voice found with the clip; further copies play on.
      voice->Stop();
      return;
    }
  }
}

// Plays on the caller's own source, so neither the pool nor its per-clip limit applies.
void SoundManager::PlaySource(audio::AudioSource& source) {
  if (!SoundSwitches::Get().IsSound || !source.clip()) return;
  source.Play();
  LogSound(*source.clip(), "effects");
}

void SoundManager::UpdateMusicStatus() {
  if (!musicAudio) return;
  // Read before the mute is updated, so music is logged when it becomes audible and not on every
  // call.
  bool wasMuted = musicAudio->mute();
  musicAudio->SetMute(!SoundSwitches::Get().IsMusic);
  if (wasMuted) LogMusicHeard();
}

void SoundManager::LogMusicHeard() {
  if (musicAudio && musicAudio->clip() && musicAudio->isPlaying() && !musicAudio->mute())
    LogSound(*musicAudio->clip(), "music");
}

void SoundManager::UpdateSoundStatus() {
  bool on = SoundSwitches::Get().IsSound;
  // Pool voices are muted directly; sources outside the pool learn of the change from the event
  // raised next.
  for (audio::AudioSource* voice : sfx_Pool) voice->SetMute(!on);
  (on ? AudioSourceEventControl::OnSource : AudioSourceEventControl::OffSource).Raise();
}

void SoundManager::PlayVibrate() {
  if (!SoundSwitches::Get().IsHaptic) return;
  gameObject().engine()->System<audio::Haptics>().Play(audio::HapticPreset::LightImpact);
}

void SoundManager::PlayMusic(AudioClip clip) {
  // Asking for the music already set leaves it running instead of starting it over.
  if (!musicAudio || musicAudio->clip() == clip) return;
  musicAudio->SetClip(clip);
  musicAudio->Play();
  LogMusicHeard();
}

void SoundManager::PlayRandom(const std::vector<AudioClip>& clips) {
  if (clips.empty()) return;
  // Both bounds are inclusive: three clips give 0 to 2. An empty list must be turned away first,
  // as size() - 1 would wrap around.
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
// A pop requested while the last one still sounds is skipped, so quick bursts do not pile up.
void SoundManager::PlaySoundPop() {
  PlaySound(sfx_pop, true, false);
}
void SoundManager::PlaySoundPopWater() {
  PlaySound(sfx_pop_2, true, false);
}
