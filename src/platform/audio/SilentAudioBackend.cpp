/*
 * Models each voice as a slot in a table, whose index is the handle given to callers. Play only
 * notes the clip and start time; IsPlaying compares them with the clock when asked, so no
 * per-frame update is needed. Callers must pass an index that CreateVoice returned.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Clock.h"

namespace audio {

int SilentAudioBackend::CreateVoice() {
  auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.free; });
  if (it != voices_.end()) {
    *it = Voice{};
    return static_cast<int>(it - voices_.begin());
  }
  voices_.emplace_back();
  return static_cast<int>(voices_.size()) - 1;
}

void SilentAudioBackend::DestroyVoice(int voice) {
  voices_[voice] = Voice{.free = true};
}

void SilentAudioBackend::Play(int voice, const AudioClip* clip, bool loop) {
  Voice& v = voices_[voice];
  v.clip = clip;
  v.loop = loop;
  v.playing = clip != nullptr;
  v.started = clock_.Now();
}

void SilentAudioBackend::Stop(int voice) {
  voices_[voice].playing = false;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  const Voice& v = voices_[voice];
  // A clip of length 2 started at 10 plays until the clock reaches 12; playing is set only for a
  // non-null clip.
  return v.playing && (v.loop || clock_.Now() < v.started + v.clip->length());
}

void SilentAudioBackend::SetMute(int voice, bool mute) {
  voices_[voice].mute = mute;
}

bool SilentAudioBackend::IsMuted(int voice) const {
  return voices_[voice].mute;
}

}  // namespace audio
