#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace anim {

class Skeleton;

/// What one track plays.
struct TrackEntry {
  const Animation* animation = nullptr;
  bool loop = false;
  float time = 0.0f;
  float timeScale = 1.0f;
  float alpha = 1.0f;
  /// A non-looping animation past its end holds its last pose.
  bool IsComplete() const { return !loop && animation && time >= animation->duration(); }
};

/// Named animations on numbered tracks; higher tracks apply over lower ones.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  /// Plays the animation called `name` on `track` from its start. Returns
  /// the track's entry, or null (and leaves the track alone) for an unknown name.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  /// Stops what `track` plays.
  void ClearTrack(int track);
  void ClearTracks();
  /// The track's entry, or null when it plays nothing.
  TrackEntry* GetCurrent(int track);

  /// Multiplies every track's speed.
  float timeScale = 1.0f;
  /// Advances every track by `dt` seconds.
  void Update(float dt);
  /// Poses the skeleton's bones from every playing track.
  void Apply(Skeleton& skeleton) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntry> tracks_;
};

}  // namespace anim
