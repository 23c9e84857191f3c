/*
 * Finds the two keys around a time and interpolates between them, with one function serving curves
 * and bare key lists.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace anim {

float Sample(const std::vector<Keyframe>& keys, float time, Interpolation interpolation) {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave `time` strictly between the first and last key, so the search finds a
  // later key that has one before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (interpolation == Interpolation::Step) return a.value;
  float span = b.time - a.time;
  float u = span > 0.0f ? (time - a.time) / span : 1.0f;
  // Eases in and out: u 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
  if (interpolation == Interpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
  return a.value + (b.value - a.value) * u;
}

float AnimationCurve::Evaluate(float time) const {
  return Sample(keys, time, interpolation);
}

}  // namespace anim
