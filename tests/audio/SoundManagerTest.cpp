/*
 * Checks how the sound manager shares its voices, obeys the record's switches and logs what it
 * plays. Each SoundManager test builds a SoundRig, flips switches through record(), calls the
 * manager, moves virtual time with Frame or Run, and then reads voices, mutes, volumes or log
 * lines. Setting a switch only edits the record, so a test that expects mutes or music to follow
 * it calls UpdateSoundStatus or UpdateMusicStatus afterwards. The CoreServices test leaves the rig
 * out and builds the services from the asset folder.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include "app/CoreServices.h"
#include "audio/AudioSourceEventControl.h"
#include "core/DataManager.h"
#include "core/SourceDir.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

using audio::AudioClip;
using audio::AudioSource;

namespace {

/// A game scene with the record, a sound manager of three voices and a music
/// voice, on the silent backend.
struct SoundRig {
  // The store is opened before the DataManager is added, so the manager finds a current store from
  // its first moment. The in-memory store starts every test from a default record, with sound,
  // music and haptics on.
  SoundRig() {
    store::SaveStore::OpenInMemory();
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::GameObject* host = w.engine.CreateObject("SoundManager");
    sounds = host->AddComponent<SoundManager>();
    // Three voices is the number the tests count on: the expected lists have three entries, and a
    // fourth clip has to find the pool full.
    for (int i = 0; i < 3; ++i)
      sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<AudioSource>());
    sounds->musicAudio = host->CreateChild("music")->AddComponent<AudioSource>();
    w.Frame();
  }
  // The body of a destructor runs before the members are destroyed, so the store closes while the
  // engine in w still exists.
  ~SoundRig() { store::SaveStore::CloseCurrent(); }

  // Returns the live record by reference, so a test can flip a switch without the manager being
  // told.
  SaveData& record() { return DataManager::Instance->SaveData; }
  audio::SilentAudioBackend& backend() {
    return static_cast<audio::SilentAudioBackend&>(audio::AudioSystem::Of(w.engine).backend());
  }
  /// The clip on each pool voice that is sounding (null when idle).
  std::vector<const AudioClip*> Sounding() const {
    // Keeps the pool's order, so entry i belongs to sfx_Pool[i]. Clips are compared by address,
    // which is why tests pass the rig's own clips.
    std::vector<const AudioClip*> out;
    for (AudioSource* v : sounds->sfx_Pool) out.push_back(v->isPlaying() ? v->clip() : nullptr);
    return out;
  }

  enginetest::VirtualEngine w;
  SoundManager* sounds = nullptr;
  // The last value is the length in seconds. Tests pick their waits around it: 0.9 s is still
  // inside a one-second clip and 1.1 s is past it.
  AudioClip a{"a", {}, 1.0}, b{"b", {}, 1.0}, c{"c", {}, 1.0}, d{"d", {}, 1.0};
  AudioClip motor{"motor", {}, 0.5};
};

using Clips = std::vector<const AudioClip*>;

TEST(SoundManager, FourClipsOnThreeVoicesDropTheFourthUntilAVoiceEndsOnTheRealClock) {
  SoundRig rig;
  // Requests fill the voices in pool order, a to c; d finds none idle and is dropped, not queued,
  // as the empty pool after the clips end shows.
  for (const AudioClip* clip : {&rig.a, &rig.b, &rig.c, &rig.d}) rig.sounds->PlaySound(clip, false);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.a, &rig.b, &rig.c}));
  // Effects keep sounding while the game is stopped; they end on real time.
  engine::Time::SetTimeScale(0.0f);
  // Stops 0.1 s short of the clips' end. The next run brings the total to 1.1 s, past their 1.0 s,
  // although the time scale is still zero.
  rig.w.Run(0.9);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.a, &rig.b, &rig.c}));
  rig.w.Run(0.2);
  EXPECT_EQ(rig.Sounding(), (Clips{nullptr, nullptr, nullptr}));
  rig.sounds->PlaySound(&rig.d, false);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.d, nullptr, nullptr}));
}

// The second argument of PlaySound turns blocking on: while the clip sounds, another request for
// it does nothing. The third argument is the loop flag.
TEST(SoundManager, SpamBlockingRestartsADrivingSoundOnlyAfterItEnds) {
  SoundRig rig;
  int starts = 0;
  for (int step = 0; step < 60; ++step) {  // 1.2 s of physics steps
    // Read before the request, so that a start is counted only when voice 0 goes from not playing
    // the motor to playing it. A request blocked by a running motor leaves the count alone.
    bool before = rig.Sounding()[0] == &rig.motor;
    rig.sounds->PlaySound(&rig.motor, true, false);
    starts += !before && rig.Sounding()[0] == &rig.motor;
    EXPECT_EQ(rig.Sounding()[1], nullptr) << "a second voice took the same clip";
    rig.w.Frame(0.02);
  }
  EXPECT_EQ(starts, 3);  // at 0, 0.5 and 1.0 s
  // Without blocking a request takes a voice, up to the clip's share of them.
  rig.sounds->PauseAudioClip(&rig.motor);
  // The pause above frees voice 0, where the run begun at 1.0 s would have lasted until 1.5 s.
  // From an empty pool, three requests then take two voices and the third is refused, which leaves
  // one voice for other clips.
  for (int i = 0; i < 3; ++i) rig.sounds->PlaySound(&rig.motor, false, false);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.motor, &rig.motor, nullptr}));
  rig.sounds->PlaySound(&rig.a, false);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.motor, &rig.motor, &rig.a})) << "others still play";
}

TEST(SoundManager, LogsEachSoundHeardWithItsChannelAndNothingThatIsNot) {
  SoundRig rig;
  rig.sounds->sfx_Home = &rig.a;
  // Capturing starts after the rig is built, so messages from its set-up cannot enter the exact
  // list compared below.
  engine::LogCapture log;
  rig.sounds->PlaySound(&rig.b, false);
  rig.sounds->PlaySound(nullptr, false);
  rig.sounds->PlayMusicHome();
  rig.record().IsSound = false;
  rig.sounds->PlaySound(&rig.c, false);
  rig.record().IsMusic = false;
  rig.sounds->UpdateMusicStatus();
  rig.sounds->PlayVibrate();
  rig.record().IsMusic = true;
  rig.sounds->UpdateMusicStatus();
  // The null clip, the refused c and the update with music off leave no line. The haptic line
  // appears although sound and music are both off, since it has its own switch. Turning music on
  // again starts the home track again, hence the second music line.
  EXPECT_EQ(log.Texts(engine::LogLevel::Debug),
            (std::vector<std::string>{"sound: b channel=effects", "sound: a channel=music",
                                      "haptic: LightImpact", "sound: a channel=music"}));
}

TEST(SoundManager, TheMusicIsTurnedDownWhileABigMomentSounds) {
  SoundRig rig;
  // The half-second track ends before the one-second d does, so the last check reads the volume
  // set on the source, whether or not it is still playing.
  rig.sounds->sfx_Home = &rig.motor;
  rig.sounds->duckMusicUnder = {&rig.d};
  rig.sounds->PlayMusicHome();
  rig.sounds->PlaySound(&rig.a, false);
  // The volume is read only after a frame has passed since the request, here and for the big
  // moment below.
  rig.w.Frame();
  EXPECT_EQ(rig.sounds->musicAudio->volume(), 1.0f) << "an ordinary effect";
  rig.sounds->PlaySound(&rig.d, false);
  rig.w.Frame();
  EXPECT_EQ(rig.sounds->musicAudio->volume(), SoundManager::kDuckedMusic);
  rig.w.Run(1.1);
  EXPECT_EQ(rig.sounds->musicAudio->volume(), 1.0f) << "back once it ends";
}

TEST(SoundManager, AnOwnSourceStartsAsAnEffectOnlyWithSoundOn) {
  SoundRig rig;
  // This source is outside the pool, so PlaySource starts it directly and no pool voice is taken.
  AudioSource* lift = rig.w.engine.CreateObject("Lift")->AddComponent<AudioSource>();
  lift->SetClip(&rig.motor);
  lift->SetLoop(true);
  rig.record().IsSound = false;
  rig.sounds->PlaySource(*lift);
  EXPECT_FALSE(lift->isPlaying());
  rig.record().IsSound = true;
  engine::LogCapture log;
  rig.sounds->PlaySource(*lift);
  EXPECT_TRUE(lift->isPlaying());
  EXPECT_EQ(log.Texts(engine::LogLevel::Debug),
            (std::vector<std::string>{"sound: motor channel=effects"}));
}

TEST(SoundManager, SoundOffStartsNothingAndSwitchingOnResumesNothing) {
  SoundRig rig;
  rig.record().IsSound = false;
  rig.sounds->PlaySound(&rig.a, false);
  // The looped request is included because a loop would still be sounding later if it had been
  // kept and started on switching on.
  rig.sounds->PlaySound(&rig.b, false, true);
  rig.sounds->PlaySoundPop();
  EXPECT_EQ(rig.Sounding(), (Clips{nullptr, nullptr, nullptr}));
  rig.record().IsSound = true;
  rig.sounds->UpdateSoundStatus();
  rig.w.Frame();
  EXPECT_EQ(rig.Sounding(), (Clips{nullptr, nullptr, nullptr}));
}

TEST(SoundManager, ALoopedClipHoldsItsVoiceUntilPauseAudioClipStopsOneVoice) {
  SoundRig rig;
  rig.sounds->PlaySound(&rig.a, false, true);
  rig.sounds->PlaySound(&rig.a, false, true);
  // Ten seconds is ten times the clip's length, so only looping can explain that both voices still
  // sound.
  rig.w.Run(10);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.a, &rig.a, nullptr}));
  // With sound off the stop request is ignored too.
  rig.record().IsSound = false;
  rig.sounds->PauseAudioClip(&rig.a);
  EXPECT_EQ(rig.Sounding(), (Clips{&rig.a, &rig.a, nullptr}));
  rig.record().IsSound = true;
  // No voice plays b, so this request changes nothing. The next one stops the first voice that
  // holds a and leaves the second, giving null, a, null.
  rig.sounds->PauseAudioClip(&rig.b);
  rig.sounds->PauseAudioClip(&rig.a);
  EXPECT_EQ(rig.Sounding(), (Clips{nullptr, &rig.a, nullptr}));
}

TEST(SoundManager, MuteFollowsTheSwitchesOnPoolMusicAndOtherSources) {
  SoundRig rig;
  // Sound is switched off before the control is added, because the first check is about the state
  // a control starts in.
  rig.record().IsSound = false;
  engine::GameObject* other = rig.w.engine.CreateObject("Saw");
  AudioSource* saw = other->AddComponent<AudioSource>();
  other->AddComponent<AudioSourceEventControl>();
  rig.w.Frame();
  EXPECT_TRUE(rig.backend().IsMuted(saw->voice())) << "a control starts muted when sound is off";

  // Lists the three pool voices, then the saw, then the music. With sound off and music on, the
  // result is four times true and then false; the second check swaps both switches and expects the
  // reverse.
  auto muted = [&] {
    std::vector<bool> out;
    for (AudioSource* v : rig.sounds->sfx_Pool) out.push_back(rig.backend().IsMuted(v->voice()));
    out.push_back(rig.backend().IsMuted(saw->voice()));
    out.push_back(rig.backend().IsMuted(rig.sounds->musicAudio->voice()));
    return out;
  };
  rig.sounds->UpdateSoundStatus();
  EXPECT_EQ(muted(), (std::vector<bool>{true, true, true, true, false}));
  rig.record().IsMusic = false;
  rig.sounds->UpdateMusicStatus();
  rig.record().IsSound = true;
  rig.sounds->UpdateSoundStatus();
  EXPECT_EQ(muted(), (std::vector<bool>{false, false, false, false, true}));

  // The two events are static and outlive the object, so a destroyed control has to take its
  // handlers off them. The check comes a frame after the Destroy call.
  rig.w.engine.Destroy(other);
  rig.w.Frame();
  EXPECT_FALSE(AudioSourceEventControl::OnSource.HasHandlers());
  EXPECT_FALSE(AudioSourceEventControl::OffSource.HasHandlers());
}

TEST(SoundManager, VibratesOnceWithHapticsOnAndNeverWithThemOff) {
  SoundRig rig;
  auto& haptics = rig.w.engine.System<audio::Haptics>();
  rig.sounds->PlayVibrate();
  EXPECT_EQ(haptics.PlayedCount(), 1);
  rig.record().IsHaptic = false;
  rig.sounds->PlayVibrate();
  EXPECT_EQ(haptics.PlayedCount(), 1);
}

TEST(SoundManager, MusicChangesTrackButDoesNotRestartTheOnePlaying) {
  SoundRig rig;
  rig.sounds->sfx_Home = &rig.a;
  rig.sounds->sfx_GamePlay = &rig.b;
  rig.sounds->PlayMusicGamePlay();
  EXPECT_EQ(rig.sounds->musicAudio->clip(), &rig.b);
  rig.w.Run(0.5);
  rig.sounds->PlayMusicGamePlay();
  // This brings the total to 1.1 s. The track begun at 0 s ended at 1.0 s; a restart at 0.5 s
  // would have kept it playing until 1.5 s.
  rig.w.Run(0.6);
  EXPECT_FALSE(rig.sounds->musicAudio->isPlaying()) << "restarted at 0.5 s";
  rig.sounds->PlayMusicHome();
  EXPECT_TRUE(rig.sounds->musicAudio->isPlaying());
  EXPECT_EQ(rig.sounds->musicAudio->clip(), &rig.a);
}

TEST(CoreServices, BuildTheRecordAndASoundManagerWithEveryCueClipAndTheHomeMusicPlaying) {
  storetest::TempDir dir;
  enginetest::VirtualEngine w;
  // Saves go to a temporary folder, while the clips come from the assets in the source tree.
  app::AddCoreServices(w.engine, {dir.path().string(), SourceDir() + "/assets"});
  w.Frame();
  ASSERT_TRUE(DataManager::Instance);
  ASSERT_TRUE(SoundManager::Instance);
  EXPECT_TRUE(store::SaveStore::Current().HasKey("KEY_DATA_101"));
  SoundManager& s = *SoundManager::Instance;
  for (const AudioClip* clip :
       {s.sfx_Home, s.sfx_GamePlay, s.sfx_btnNormal, s.sfx_MainSpawn, s.sfx_SubSpawn,
        s.sfx_ChangeBG, s.sfx_DishPlaced, s.sfx_pop, s.sfx_pop_2})
    EXPECT_NE(clip, nullptr);
  EXPECT_EQ(s.sfx_Cheps.size(), 3u);
  EXPECT_EQ(s.sfx_EatCompleteds.size(), 2u);
  // The size checks above would accept null entries, so each entry is checked as well.
  for (const auto* list : {&s.sfx_Cheps, &s.sfx_EatCompleteds})
    for (const AudioClip* clip : *list) EXPECT_NE(clip, nullptr);
  EXPECT_TRUE(s.musicAudio->isPlaying());
  EXPECT_EQ(s.musicAudio->clip(), s.sfx_Home);
  w.Run(30);
  EXPECT_TRUE(s.musicAudio->isPlaying()) << "the music loops";
  store::SaveStore::CloseCurrent();
}

}  // namespace
