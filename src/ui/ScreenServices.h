#pragma once

#include <functional>
#include <string>

namespace audio {
class AudioClip;
}
namespace ui {
class AnimationPlayer;
}

/// What the screens ask of the ads, analytics and sound services, each a
/// no-op (or, for an interstitial, the action at once) when the service is
/// not in this scene, as in screen tests and demo modes.
namespace screens {

/// An interstitial request; `done` runs exactly once, ad or not.
void Interstitial(const std::string& placement, std::function<void()> done);
/// A rewarded request; `granted` runs only when the reward is earned.
void Rewarded(const std::string& placement, std::function<void()> granted);
void LogEvent(const std::string& name);
/// A level end for 1-based `level`.
void LogLevelEnd(int level, bool won);
/// Plays `clip` once (the sound manager stays silent with sound off).
void PlayOnce(const audio::AudioClip* clip);

/// Enables `animator` (when there is one) and plays its clip `name` from the start.
void PlayClip(ui::AnimationPlayer* animator, const std::string& name);
/// The start path of the home screen and the level list: level `k` (its
/// map clamped to the last), a rider of the equipped skin, the start logged.
void StartLevel(int k);

}  // namespace screens
