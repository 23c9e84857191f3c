/*
 * Keeps one entry per track number; Update advances the clocks and Apply poses the bones in track
 * order. An entry without an animation is an idle track, which both skip.
 */
#include "platform/anim/AnimationState.h"

#include "platform/anim/Skeleton.h"

namespace anim {

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* a = data_->FindAnimation(name);
  if (!a || track < 0) return nullptr;
  // Growing the list can move its entries, so a TrackEntry pointer from an earlier call must not
  // be kept across this one.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  TrackEntry& e = tracks_[static_cast<size_t>(track)];
  // Resets time, speed and alpha to their defaults; callers adjust them afterwards through the
  // returned pointer.
  e = TrackEntry{};
  e.animation = a;
  e.loop = loop;
  return &e;
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
    tracks_[static_cast<size_t>(track)] = TrackEntry{};
}

void AnimationState::ClearTracks() {
  tracks_.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  TrackEntry& e = tracks_[static_cast<size_t>(track)];
  return e.animation ? &e : nullptr;
}

void AnimationState::Update(float dt) {
  // The time is left to grow past the duration; Animation::Apply wraps it for loops.
  for (TrackEntry& e : tracks_)
    if (e.animation) e.time += dt * e.timeScale * timeScale;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  for (const TrackEntry& e : tracks_)
    if (e.animation) e.animation->Apply(skeleton, e.time, e.loop, e.alpha);
}

}  // namespace anim
