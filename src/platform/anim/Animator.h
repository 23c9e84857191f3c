#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vec2.h"

namespace engine {
class Transform;
}

namespace physics {
class Rigidbody2D;
}

namespace anim {

/// When an animator advances and how it moves what it animates.
enum class AnimatorUpdateMode {
  Normal,          // every frame, writing transforms
  AnimatePhysics,  // every physics step; rigid bodies move through the physics
                   // engine, carrying what rides on them
};

/// Plays named animation clips on its object and its children (authored as
/// data: `clips`, a list of `AnimationClip` objects). While enabled
/// it advances the current state by scaled time (times `speed`); a disabled
/// animator holds its pose and state, and carries on from there when enabled
/// again. The first enable starts `defaultState` (the first clip when empty).
class Animator : public content::Registered<Animator> {
 public:
  static void Describe(content::TypeBuilder<Animator>& t);

  Animator() = default;
  Animator(const Animator& other);

  std::vector<AnimationClip> clips;
  std::string defaultState;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  /// Plays `state` from `normalizedTime` (0 = its start, 1 = its end). The
  /// layer is accepted for the callers' sake; there is one layer. An unknown
  /// state leaves the current one playing and logs an error.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  /// `Play(state)` from its start, as editor-wired events call it.
  void PlayFromStart(std::string_view state) { Play(state); }
  /// The state playing, or "" before the first.
  const std::string& currentState() const;
  /// Seconds into the current state.
  float stateTime() const { return time_; }
  /// A clip by name, or null.
  const AnimationClip* FindClip(std::string_view name) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // The pose of one animated object, gathered over its curves and written once.
  struct Pose {
    engine::Transform* target = nullptr;
    physics::Rigidbody2D* body = nullptr;  // moved by physics, when it has one
    engine::Vec2 position;
    float rotation = 0.0f;
    engine::Vec2 scale;
    int active = -1;  // -1 untouched, else 0/1
  };
  static void Write(Pose& p, AnimProperty property, float value);
  void Apply(const Pose& p) const;
  void StartDefault();
  void Advance(float dt);
  /// Calls the events of `clip` timed in (after, upTo].
  void FireEvents(const AnimationClip& clip, float after, float upTo);
  void CallOperation(const std::string& name);
  void Sample();
  void ResolveTargets();

  const AnimationClip* clip_ = nullptr;
  float time_ = 0.0f;
  // An object a curve animates and, when the animator moves bodies, its
  // body: both found as the state is played.
  struct Target {
    engine::Ref<engine::Transform> transform;
    engine::Ref<physics::Rigidbody2D> body;
  };
  std::vector<Target> targets_;  // one per curve of `clip_`
  std::vector<Pose> poses_;      // reused every sample
};

}  // namespace anim
