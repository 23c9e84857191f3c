#pragma once

#include <string>
#include <vector>

namespace anim {

class Skeleton;

/// Keyed changes of bone poses over time, relative to the setup pose.
class Animation {
 public:
  enum class Property { Rotate, TranslateX, TranslateY, ScaleX, ScaleY };
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  struct Timeline {
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<Key> keys;  // ascending times
  };

  Animation(std::string name, std::vector<Timeline> timelines);
  const std::string& name() const { return name_; }
  /// The time of the last key.
  float duration() const { return duration_; }
  const std::vector<Timeline>& timelines() const { return timelines_; }

  /// Poses `skeleton`'s bones at `time` (wrapped when `loop`), blended over
  /// their current local pose by `alpha` (1 replaces it).
  void Apply(Skeleton& skeleton, float time, bool loop, float alpha) const;
  /// A timeline's value at `time`, holding the first and last keys outside them.
  static float Sample(const std::vector<Key>& keys, float time);

 private:
  std::string name_;
  std::vector<Timeline> timelines_;
  float duration_ = 0.0f;
};

}  // namespace anim
