#pragma once

#include <random>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"

/// Plays every sound effect through a fixed pool of voices, owns the music
/// voice and triggers vibration, obeying the record's `IsSound`, `IsMusic`
/// and `IsHaptic` switches. Callers pass their own clips; the cue clips below
/// are its own. Clips come from `audio::AudioSystem::Find(name)`. Every sound
/// it starts is logged as "sound: <clip> channel=effects" (or "channel=music"
/// for the music), headless runs included.
class SoundManager : public content::Registered<SoundManager> {
 public:
  static void Describe(content::TypeBuilder<SoundManager>& t);
  using AudioClip = const audio::AudioClip*;

  static inline engine::InstanceSlot<SoundManager> Instance;

  /// The effect voices, used in list order; their number is the most effects
  /// sounding at once.
  std::vector<audio::AudioSource*> sfx_Pool;
  audio::AudioSource* musicAudio = nullptr;
  AudioClip sfx_Home = nullptr;
  /// The normal button click, also for buttons without a clip of their own.
  AudioClip sfx_btnNormal = nullptr;
  AudioClip sfx_GamePlay = nullptr;
  AudioClip sfx_MainSpawn = nullptr;
  AudioClip sfx_SubSpawn = nullptr;
  AudioClip sfx_ChangeBG = nullptr;
  std::vector<AudioClip> sfx_Cheps;
  std::vector<AudioClip> sfx_EatCompleteds;
  AudioClip sfx_DishPlaced = nullptr;
  AudioClip sfx_pop = nullptr;
  AudioClip sfx_pop_2 = nullptr;
  /// Big moments (a win, a blast): the music is turned down while one sounds.
  std::vector<AudioClip> duckMusicUnder;
  /// Most voices one clip may hold at once, so a burst of the same sound
  /// does not pile up into distortion.
  static constexpr int kVoicesPerClip = 2;
  /// The music's loudness under a big moment.
  static constexpr float kDuckedMusic = 0.35f;

  /// With sound on, plays `clip` on the first idle voice (dropped when none,
  /// or when the clip already sounds on `kVoicesPerClip` voices).
  void PlaySound(AudioClip clip, bool isLoop);
  /// The same; with `isBockSpam`, does nothing while `clip` is still sounding.
  void PlaySound(AudioClip clip, bool isBockSpam, bool isLoop);
  /// With sound on, stops the first voice sounding `clip`.
  void PauseAudioClip(AudioClip clip);
  /// An effect on a source of its own (a lift's motor, a spring, the wheel's
  /// roll): with sound on, starts it from the beginning and logs it.
  void PlaySource(audio::AudioSource& source);
  /// Mutes the music voice exactly when music is off.
  void UpdateMusicStatus();
  /// Mutes every effect voice exactly when sound is off and tells the other
  /// sources (`AudioSourceEventControl`).
  void UpdateSoundStatus();
  /// With haptics on, one light impact.
  void PlayVibrate();

  void PlayMusicHome();
  void PlayMusicGamePlay();
  void PlaySoundNormalClick();
  void PlaySoundMainSpawn();
  void PlaySoundSubSpawn();
  void PlaySoundChangeBG();
  void PlaySoundChep();
  void PlaySoundEatCompleted();
  void PlaySoundDishPlaced();
  void PlaySoundPop();
  void PlaySoundPopWater();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PlayMusic(AudioClip clip);
  /// Logs the music when it is heard: playing and not muted.
  void LogMusicHeard();
  bool IsBigMomentSounding() const;
  void PlayRandom(const std::vector<AudioClip>& clips);
  std::minstd_rand random_;
};
