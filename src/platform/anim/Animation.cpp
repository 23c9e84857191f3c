/*
 * Samples keyed timelines and blends them into a skeleton's local bone poses, one timeline after
 * another. Properties without a timeline keep their current value.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/engine/Vec2.h"

namespace anim {

Animation::Animation(std::string name, std::vector<Timeline> timelines)
    : name_(std::move(name)), timelines_(std::move(timelines)) {
  // Keys ascend, so the last key of each timeline is its latest; the longest timeline sets the
  // duration.
  for (const Timeline& t : timelines_)
    if (!t.keys.empty()) duration_ = std::max(duration_, t.keys.back().time);
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
  if (loop && duration_ > 0.0f) {
    time = std::fmod(time, duration_);
    // A track played backwards (negative time scale) wraps to the end.
    if (time < 0.0f) time += duration_;
  }
  for (const Timeline& t : timelines_) {
    Bone& bone = skeleton.bones()[static_cast<size_t>(t.bone)];
    const BoneData& setup = bone.data();
    float v = Sample(t.keys, time);
    switch (t.property) {
      case Property::Rotate:
        // Rotation and translation keys are offsets added to the setup pose, while scale keys
        // multiply it. With setup 30, key 10, current rotation 20 and alpha 0.5, the target is 40
        // and the bone ends at 30.
        bone.rotation = engine::Lerp(bone.rotation, setup.rotation + v, alpha);
        break;
      case Property::TranslateX:
        bone.x = engine::Lerp(bone.x, setup.x + v, alpha);
        break;
      case Property::TranslateY:
        bone.y = engine::Lerp(bone.y, setup.y + v, alpha);
        break;
      case Property::ScaleX:
        bone.scaleX = engine::Lerp(bone.scaleX, setup.scaleX * v, alpha);
        break;
      case Property::ScaleY:
        bone.scaleY = engine::Lerp(bone.scaleY, setup.scaleY * v, alpha);
        break;
    }
  }
}

}  // namespace anim
