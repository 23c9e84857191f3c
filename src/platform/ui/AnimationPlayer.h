#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/TweenClip.h"

namespace ui {

/// Plays a screen's named clips (`Play("Intro")`): each play builds the
/// clip's tween sequence afresh from the start, stopping the clip playing
/// before. On the real clock by default, so screens animate while the game
/// is frozen.
class AnimationPlayer : public engine::ComponentOf<AnimationPlayer> {
 public:
  std::map<std::string, TweenClip, std::less<>> clips;
  bool useUnscaledTime = true;
  /// Played each time the element is enabled ("" plays nothing): hints that
  /// bob while they show.
  std::string playOnEnable;

  /// Plays clip `name` from its start; an unknown name only stops the current one.
  void Play(std::string_view name);
  /// The same, running `onEnd` when the clip ends (the clip's own end event:
  /// an outro that closes its screen). A clip stopped early never runs it;
  /// an unknown name runs it at once.
  void Play(std::string_view name, std::function<void()> onEnd);
  void Stop();
  bool IsPlaying() const { return sequence_ && sequence_->IsPlaying(); }
  const std::string& current() const { return current_; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  tween::TweenPtr MakeTrack(const ClipTrack& track);
  std::shared_ptr<tween::Sequence> sequence_;
  std::string current_;
};

}  // namespace ui
